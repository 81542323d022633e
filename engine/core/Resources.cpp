#include "engine/core/Resources.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace engine {
namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const std::string&, const std::string&)> load;
};

std::map<std::type_index, LoaderEntry>& Loaders() {
    static std::map<std::type_index, LoaderEntry> loaders;
    return loaders;
}

std::string ReadWhole(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ResourceError("cannot open " + file);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Readable(std::type_index t) {
    int status = 0;
    char* s = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && s ? s : t.name();
    std::free(s);
    return out;
}

// The engine's own types load without anyone registering them.
void EnsureBuiltInLoaders() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& l = Loaders();
    if (!l.count(std::type_index(typeid(TextAsset))))
        l[std::type_index(typeid(TextAsset))] = {{".txt", ".json", ".bytes"},
                                                 [](const std::string& file, const std::string& path) {
                                                     auto asset = std::make_shared<TextAsset>();
                                                     asset->path = path;
                                                     asset->text = ReadWhole(file);
                                                     return std::shared_ptr<void>(asset);
                                                 }};
    if (!l.count(std::type_index(typeid(Template))))
        l[std::type_index(typeid(Template))] = {
            {".json"}, [](const std::string& file, const std::string& path) {
                return std::shared_ptr<void>(Template::Parse(ReadWhole(file), path));
            }};
}

}  // namespace

Resources& Resources::Current() { return App::Current().resources(); }

void Resources::RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader loader) {
    EnsureBuiltInLoaders();
    Loaders()[type] = {std::move(extensions), std::move(loader)};
}

bool Resources::IsSafePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::string Resources::FindFile(const std::string& path, const std::vector<std::string>& extensions) const {
    if (!IsSafePath(path)) return {};
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const std::string* root : {&root_, &artRoot_}) {
        if (root->empty() && root == &artRoot_) continue;
        for (auto& ext : extensions) {
            fs::path p = fs::path(*root) / (path + ext);
            if (fs::is_regular_file(p, ec)) return p.string();
        }
        // A path that already names its file.
        fs::path p = fs::path(*root) / path;
        if (p.has_extension() && fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

void* Resources::GetErased(std::type_index type, const std::string& path) {
    auto key = std::make_pair(type, path);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second.get();
    EnsureBuiltInLoaders();
    auto lit = Loaders().find(type);
    if (lit == Loaders().end()) {
        Log::Error("Resources: no loader for " + Readable(type) + " (path " + path + ")");
        return nullptr;
    }
    if (!IsSafePath(path)) {
        Log::Error("Resources: refused path outside the resources folder: " + path);
        return nullptr;
    }
    std::string file = FindFile(path, lit->second.extensions);
    if (file.empty()) {
        Log::Warning("Resources: nothing at " + path + " for " + Readable(type));
        return nullptr;
    }
    std::shared_ptr<void> loaded;
    try {
        loaded = lit->second.load(file, path);
    } catch (const std::exception& e) {
        Log::Error("Resources: cannot load " + path + " (" + file + "): " + e.what());
        return nullptr;
    }
    if (!loaded) {
        Log::Error("Resources: cannot load " + path + " (" + file + ")");
        return nullptr;
    }
    void* raw = loaded.get();
    cache_[key] = std::move(loaded);
    return raw;
}

}  // namespace engine
