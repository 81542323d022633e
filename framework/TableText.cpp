#include "framework/TableText.h"

#include <fstream>
#include <sstream>

namespace Zel {

namespace {
std::string& Root() {
    static std::string root = "resources";
    return root;
}
TableTextSource& Source() {
    static TableTextSource source;
    return source;
}
}  // namespace

void SetTableRoot(std::string root) { Root() = std::move(root); }
const std::string& TableRoot() { return Root(); }
void SetTableTextSource(TableTextSource source) { Source() = std::move(source); }

std::optional<std::string> ReadTableText(std::string_view path) {
    if (Source()) return Source()(path);
    std::ifstream in(Root() + "/" + std::string(path) + ".json", std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

}  // namespace Zel
