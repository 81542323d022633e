#pragma once
// Resources loaded by extension-less path under the resources root ("Vestro/Prefabs/Tip/Tip").
// A path loads once: the same path gives the same object for the whole run. Each type has a loader
// registered with the extensions it reads; other layers register theirs (sprites, sounds) at start.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class App;

// Raised by a loader for a file it cannot read; the message says why.
struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A text or binary file as it is (".txt", ".json", ".bytes").
struct TextAsset {
    std::string path;  // the resource path it was loaded by
    std::string text;  // the whole file; binary files keep every byte
};

class Resources {
public:
    // Reads the file at `file` (a full file name) for resource `path`; returns null or throws
    // ResourceError when the file is unusable.
    template <typename T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& file, const std::string& path)>;

    // `artRoot`, when set, is searched after `root`: the pictures the build draws live there.
    explicit Resources(std::string root, std::string artRoot = {})
        : root_(std::move(root)), artRoot_(std::move(artRoot)) {}

    // The object of type T at `path` on the running app, or null (one log line naming the path).
    template <typename T>
    static T* Load(const std::string& path) {
        return Current().Get<T>(path);
    }
    static Resources& Current();  // the running app's resources
    template <typename T>
    T* Get(const std::string& path) {
        return static_cast<T*>(GetErased(std::type_index(typeid(T)), path));
    }

    // Registers how to load T, trying `extensions` (".json") in order. Replaces an earlier loader.
    template <typename T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
        RegisterErased(std::type_index(typeid(T)), std::move(extensions),
                       [loader = std::move(loader)](const std::string& file, const std::string& path) {
                           return std::shared_ptr<void>(loader(file, path));
                       });
    }

    const std::string& root() const { return root_; }
    void SetRoot(std::string root) { root_ = std::move(root); }  // affects paths not loaded yet
    const std::string& artRoot() const { return artRoot_; }
    // The file for `path` with one of `extensions`, or empty when none exists or the path is unsafe.
    std::string FindFile(const std::string& path, const std::vector<std::string>& extensions) const;
    static bool IsSafePath(const std::string& path);  // relative, no ".." segment
    std::size_t loadedCount() const { return cache_.size(); }

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::string&, const std::string&)>;
    static void RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader loader);
    void* GetErased(std::type_index type, const std::string& path);

    std::string root_;
    std::string artRoot_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
};

}  // namespace engine
