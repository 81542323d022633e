#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Vantor::Base::FileAPI {

// Folder listing, creation, copying and deletion. Listings keep the file system's order.
class DirFileHelper {
public:
    static int32_t GetFileNames(const std::string& dir, std::vector<std::string>& files);
    // searchPattern takes the wildcards * and ?; allLevels also searches every folder below.
    static int32_t GetFileNames(const std::string& dir, const std::string& searchPattern, bool allLevels,
                                std::vector<std::string>& files);
    static int32_t GetDirectories(const std::string& dir, std::vector<std::string>& dirs);
    static int32_t GetDirectories(const std::string& dir, const std::string& searchPattern, bool allLevels,
                                  std::vector<std::string>& dirs);
    static int32_t Contains(const std::string& dir, const std::string& searchPattern, bool allLevels);
    static int32_t IsEmptyDirectory(const std::string& dir);
    static int32_t CreateDirIfNotExist(const std::string& dir);
    static int32_t DeleteDir(const std::string& dir, bool withContents);
    // Refuses a target inside the source (or the source itself) and returns the first failure
    // of any inner copy.
    static int32_t CopyFolder(const std::string& source, const std::string& target);

    static bool MatchesPattern(const std::string& name, const std::string& pattern);
};

}  // namespace Vantor::Base::FileAPI
