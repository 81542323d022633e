/*
 * Turns command-line text into an Options value and judges whether the run it describes can start.
 * A single table ties each flag to its parser and its help line; ParseOptions looks arguments up
 * there and Usage prints the same entries, so a new entry reaches both. Parsing looks at the text
 * alone, while RefusalOf, called afterwards, holds the finished options against each other and
 * against the disk. Both stop at the first problem and describe it in text, with an empty text
 * meaning success.
 */
#include "app/Options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <functional>
#include <map>

namespace app {
namespace {

// The longest a run may be asked to play: a day, in seconds and in frames of 1/60 s.
constexpr double kDaySeconds = 24 * 60 * 60;
// 24 hours of 3600 s at 60 frames each second make 5,184,000 frames, which fits an int.
constexpr int kDayFrames = 24 * 60 * 60 * 60;

// Succeeds only when the whole text is one number: "12" passes, while "", " 12", "+12" and "12x"
// fail, as does a number too large for T. For "12x" the 12 has already been written to `out` when
// false comes back, so callers parse into a local and copy it on success.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A number from `min` to `max`; never a NaN or an infinity.
template <typename T>
bool ParseInRange(const std::string& text, T& out, T min, T max) {
    // The range test is written as a negated "inside" test because from_chars reads "nan", and a
    // NaN fails every comparison; "value < min || value > max" would let it through. On failure
    // `out` keeps its earlier value.
    T value{};
    if (!ParseNumber(text, value) || !(value >= min && value <= max)) return false;
    out = value;
    return true;
}

// Splits at the first x: "1080x1920" gives 1080 and 1920. "x1920" fails on its empty left half and
// "1080x1920x2" on the right half "1920x2", which is not a whole number.
bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 && h > 0;
}

struct Flag {
    bool takesValue;
    // Returns an error text, empty on success.
    std::function<std::string(Options&, const std::string&)> apply;
    const char* help;
};

// Built on the first call and kept for the rest of the process. The map sorts by name, so the help
// text comes out in alphabetical order whatever the order of the entries here.
const std::map<std::string, Flag>& Flags() {
    static const std::map<std::string, Flag> flags = {
        {"--headless",
         {false,
          [](Options& o, const std::string&) {
              o.headless = true;
              return std::string();
          },
          "run without a window"}},
        {"--frames",
         {true,
          [](Options& o, const std::string& v) {
              // 0 is a valid count and differs from the default -1, which means no limit. A
              // refused value leaves -1 in place.
              return ParseInRange(v, o.frames, 0, kDayFrames)
                         ? std::string()
                         : "--frames needs a count from 0 to " + std::to_string(kDayFrames) + " (a day of play)";
          },
          "N: stop after N frames of 1/60 s (at most a day of play)"}},
        {"--data-dir",
         {true,
          [](Options& o, const std::string& v) {
              o.dataDir = v;
              return std::string();
          },
          "DIR: folder for saves and preferences (a headless run without it uses a fresh\n"
          "              temporary folder, removed at exit)"}},
        {"--resources",
         {true,
          [](Options& o, const std::string& v) {
              o.resourcesDir = v;
              return std::string();
          },
          "DIR: resources folder"}},
        {"--settings",
         {true,
          [](Options& o, const std::string& v) {
              o.settingsFile = v;
              return std::string();
          },
          "FILE: settings file"}},
        {"--seed",
         {true,
          [](Options& o, const std::string& v) {
              // Unsigned, so "-1" is refused and 0 to 4294967295 are accepted. The field is
              // optional so that "--seed 0" can be told from no seed at all.
              std::uint32_t s = 0;
              if (!ParseNumber(v, s)) return std::string("--seed needs a whole number");
              o.seed = s;
              return std::string();
          },
          "N: random seed"}},
        {"--real-input",
         {false,
          [](Options& o, const std::string&) {
              o.realInput = true;
              return std::string();
          },
          "in the window, the script's taps, drags and resizes are printed (\"real-input ...\" lines,\n"
          "              window pixels) and waited for, for a driver outside such as xdotool"}},
        {"--size",
         {true,
          [](Options& o, const std::string& v) {
              // Parsed into locals first, so that width and height are stored together or not at
              // all.
              int w = 0, h = 0;
              if (!ParseSize(v, w, h)) return std::string("--size needs WIDTHxHEIGHT");
              o.width = w;
              o.height = h;
              return std::string();
          },
          "WxH: screen size in pixels"}},
        {"--dpi",
         {true,
          [](Options& o, const std::string& v) {
              float d = 0;
              if (!ParseInRange(v, d, 30.0f, 2000.0f)) return std::string("--dpi needs a number from 30 to 2000");
              o.dpi = d;
              return std::string();
          },
          "N: screen density, 30 to 2000 dots an inch"}},
        {"--screenshot",
         {true,
          [](Options& o, const std::string& v) {
              o.screenshot = v;
              return std::string();
          },
          "FILE.png|FILE.jpg: save the last frame"}},
        {"--script",
         {true,
          [](Options& o, const std::string& v) {
              o.script = v;
              return std::string();
          },
          "FILE: play a script of taps and checks"}},
        {"--check-drawing",
         {true,
          [](Options& o, const std::string& v) {
              o.checkDrawing = v;
              return std::string();
          },
          "ALLOWLIST: a script's screenshot fails on a missing picture or a cut text it shows, unless the "
          "allow-list file names it"}},
        {"--monkey",
         {true,
          [](Options& o, const std::string& v) {
              // The range lets 0 in, but 0 is the field's value for no monkey, so the second test
              // turns it away.
              return ParseInRange(v, o.monkey, 0.0, kDaySeconds) && o.monkey > 0
                         ? std::string()
                         : "--monkey needs SECONDS above 0, at most 86400 (a day of play)";
          },
          "SECONDS: tap and drag at random for that much play (headless; --seed to replay)"}},
        {"--help",
         {false,
          [](Options& o, const std::string&) {
              o.help = true;
              return std::string();
          },
          "show this text"}},
    };
    return flags;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::string RefusalOf(const Options& o, const std::string& resourcesRoot) {
    namespace fs = std::filesystem;
    // Passing an error code keeps the file system queries from throwing; a query that fails simply
    // counts as "no" in the tests below.
    std::error_code ec;
    // A missing data folder is no reason to refuse, since StartServices creates it.
    if (!o.dataDir.empty() && fs::exists(o.dataDir, ec) && !fs::is_directory(o.dataDir, ec))
        return "--data-dir " + o.dataDir + " is a file, not a folder";
    // The root may be the built-in default, so the message blames the flag only when the user gave
    // it.
    const std::string resourcesFlag = o.resourcesDir.empty() ? "the resources folder" : "--resources";
    if (!fs::is_directory(resourcesRoot, ec)) return resourcesFlag + " " + resourcesRoot + ": no such folder";
    if (!fs::is_regular_file(fs::path(resourcesRoot) / "Table" / "global.json", ec))
        return resourcesFlag + " " + resourcesRoot + " holds no game tables (no Table/global.json)";
    if (o.monkey > 0 && !o.headless) return "--monkey plays without a window only; add --headless";
    if (o.monkey > 0 && !o.script.empty()) return "--monkey and --script cannot play together";
    if (o.realInput && (o.headless || o.script.empty())) return "--real-input needs a --script played in the window";
    if (!o.script.empty()) {
        // Tested before the regular-file check only to give a folder its own message.
        if (fs::is_directory(o.script, ec)) return "--script " + o.script + " is a folder, not a script";
        if (!fs::is_regular_file(o.script, ec)) return "--script " + o.script + ": no such file";
    }
    if (!o.checkDrawing.empty()) {
        if (o.script.empty()) return "--check-drawing checks a script's screenshots; add --script";
        if (!fs::is_regular_file(o.checkDrawing, ec)) return "--check-drawing " + o.checkDrawing + ": no such file";
    }
    if (!o.settingsFile.empty()) {
        const fs::path file = o.settingsFile;
        // A bare name such as "my.json" has an empty parent path, which is_directory would reject,
        // so it stands for the current folder. The file itself may be missing, because it is
        // created on loading.
        const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
        if (fs::is_directory(file, ec)) return "--settings " + o.settingsFile + " is a folder, not a file";
        if (!fs::is_directory(folder, ec))
            return "--settings " + o.settingsFile + ": its folder " + folder.string() + " does not exist";
    }
    if (!o.screenshot.empty()) {
        // Lowered so that "shot.PNG" passes; a name without an extension gives an empty text and
        // is refused. SaveScreenshot relies on this check, as it writes everything but .png as
        // JPEG.
        const std::string ext = Lower(fs::path(o.screenshot).extension().string());
        if (ext != ".png" && ext != ".jpg" && ext != ".jpeg")
            return "--screenshot " + o.screenshot + ": only .png and .jpg pictures are written";
    }
    return {};
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        auto eq = name.find('=');
        // Splits at the first '=' only: "--seed=7" becomes "--seed" and "7", and "--data-dir=a=b"
        // keeps "a=b" as its value.
        bool inlineValue = name.rfind("--", 0) == 0 && eq != std::string::npos;
        if (inlineValue) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        auto it = Flags().find(name);
        if (it == Flags().end()) {
            r.error = "unknown option " + args[i];
            return r;
        }
        if (it->second.takesValue && !inlineValue) {
            if (i + 1 >= args.size()) {
                r.error = name + " needs a value";
                return r;
            }
            // Taken as it stands, even when it begins with "--"; moving `i` on keeps it from being
            // looked up as a flag.
            value = args[++i];
        }
        // A repeated flag overwrites the earlier value, so the last one wins. "--help" does not
        // end the loop, so a bad option after it is still an error.
        std::string err = it->second.apply(r.options, value);
        if (!err.empty()) {
            r.error = err;
            return r;
        }
    }
    return r;
}

std::string Usage() {
    std::string out = "usage: vestro [options]\n";
    for (auto& [name, flag] : Flags()) out += "  " + name + "  " + flag.help + "\n";
    return out;
}

}  // namespace app
