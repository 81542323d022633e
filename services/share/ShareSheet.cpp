/*
 * Turns a share request into one log line and one JSON record; the caller gets no result back.
 */
#include "services/share/ShareSheet.h"

#include "services/ServiceLog.h"

namespace services::share {

void ShareSheet::Share(const ShareRequest& r) {
    LogInfo("share: " + r.file + " \"" + r.text + "\"");
    lines_.Append({{"kind", "share"},
                   {"file", r.file},
                   {"text", r.text},
                   {"title", r.title},
                   {"subject", r.subject},
                   {"link", r.link},
                   {"mimeType", r.mimeType},
                   {"chooser", r.chooser},
                   {"chooserTitle", r.chooserTitle}});
}

// Fields not set here, such as mimeType and chooser, go into the record with the defaults of
// ShareRequest.
void ShareSheet::ShareImage(const std::string& path, const std::string& title, const std::string& text) {
    ShareRequest r;
    r.file = path;
    r.title = title;
    r.text = text;
    Share(r);
}

}  // namespace services::share
