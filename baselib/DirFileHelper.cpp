#include "baselib/DirFileHelper.h"

#include "baselib/CErrCode.h"

#include <filesystem>
#include <system_error>

namespace Vantor::Base::FileAPI {
namespace {

namespace fs = std::filesystem;
using ErrCode::CErrCode;

bool IsFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// Lists the entries directly in dir that are (or are not) folders and match the pattern.
void ListLevel(const fs::path& dir, bool folders, const std::string& pattern, bool allLevels,
               std::vector<std::string>& out) {
    std::vector<fs::path> below;
    for (const auto& entry : fs::directory_iterator(dir)) {
        bool isFolder = entry.is_directory();
        if (isFolder) below.push_back(entry.path());
        if (isFolder == folders && DirFileHelper::MatchesPattern(entry.path().filename().string(), pattern))
            out.push_back(entry.path().string());
    }
    if (allLevels)
        for (const auto& sub : below) ListLevel(sub, folders, pattern, true, out);
}

int32_t ListChecked(const std::string& dir, bool folders, const std::string& pattern, bool allLevels,
                    std::vector<std::string>& out, int32_t failure) {
    out.clear();
    if (dir.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    if (!IsFolder(dir)) return CErrCode::ERR_ASSET_FOLDER_NOTEXIST;
    try {
        ListLevel(dir, folders, pattern, allLevels, out);
    } catch (const std::exception&) {
        out.clear();
        return failure;
    }
    return CErrCode::ERR_CommonSuccess;
}

// True when inner is outer or lies below it.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    std::error_code ec1, ec2;
    fs::path a = fs::weakly_canonical(fs::absolute(inner), ec1);
    fs::path b = fs::weakly_canonical(fs::absolute(outer), ec2);
    if (ec1 || ec2) return false;
    auto ai = a.begin();
    for (auto bi = b.begin(); bi != b.end(); ++bi, ++ai) {
        if (bi->empty()) continue;  // a trailing separator
        if (ai == a.end() || *ai != *bi) return false;
    }
    return true;
}

}  // namespace

bool DirFileHelper::MatchesPattern(const std::string& name, const std::string& pattern) {
    // Iterative wildcard match with backtracking to the last star.
    size_t n = 0, p = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

int32_t DirFileHelper::GetFileNames(const std::string& dir, std::vector<std::string>& files) {
    return ListChecked(dir, false, "*", false, files, CErrCode::ERR_ASSET_FILE_RW_ERROR);
}

int32_t DirFileHelper::GetFileNames(const std::string& dir, const std::string& searchPattern, bool allLevels,
                                    std::vector<std::string>& files) {
    return ListChecked(dir, false, searchPattern, allLevels, files, CErrCode::ERR_ASSET_PATH_RW_ERROR);
}

int32_t DirFileHelper::GetDirectories(const std::string& dir, std::vector<std::string>& dirs) {
    return ListChecked(dir, true, "*", false, dirs, CErrCode::ERR_ASSET_FILE_RW_ERROR);
}

int32_t DirFileHelper::GetDirectories(const std::string& dir, const std::string& searchPattern, bool allLevels,
                                      std::vector<std::string>& dirs) {
    dirs.clear();
    try {
        if (dir.empty()) return CErrCode::ERR_ASSET_PATH_RW_ERROR;
        ListLevel(dir, true, searchPattern, allLevels, dirs);
    } catch (const std::exception&) {
        dirs.clear();
        return CErrCode::ERR_ASSET_PATH_RW_ERROR;
    }
    return CErrCode::ERR_CommonSuccess;
}

int32_t DirFileHelper::Contains(const std::string& dir, const std::string& searchPattern, bool allLevels) {
    std::vector<std::string> files;
    int32_t code = GetFileNames(dir, searchPattern, allLevels, files);
    if (code != CErrCode::ERR_CommonSuccess) return code;
    return files.empty() ? CErrCode::ERR_BASE_FILE_NO_EXIST_ERROR : CErrCode::ERR_CommonSuccess;
}

int32_t DirFileHelper::IsEmptyDirectory(const std::string& dir) {
    std::vector<std::string> entries;
    int32_t code = GetFileNames(dir, entries);
    if (code != CErrCode::ERR_CommonSuccess) return code;
    if (!entries.empty()) return CErrCode::ERR_ASSET_FOLDER_NOTEMPTY;
    code = GetDirectories(dir, entries);
    if (code != CErrCode::ERR_CommonSuccess) return code;
    return entries.empty() ? CErrCode::ERR_CommonSuccess : CErrCode::ERR_ASSET_FOLDER_NOTEMPTY;
}

int32_t DirFileHelper::CreateDirIfNotExist(const std::string& dir) {
    if (dir.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    if (IsFolder(dir)) return CErrCode::ERR_CommonSuccess;
    std::error_code ec;
    fs::create_directories(dir, ec);
    return ec || !IsFolder(dir) ? CErrCode::ERR_ASSET_FILE_RW_ERROR : CErrCode::ERR_CommonSuccess;
}

int32_t DirFileHelper::DeleteDir(const std::string& dir, bool withContents) {
    if (dir.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    if (!IsFolder(dir)) return CErrCode::ERR_ASSET_FOLDER_NOTEXIST;
    std::error_code ec;
    if (withContents)
        fs::remove_all(dir, ec);
    else
        fs::remove(dir, ec);
    return ec ? CErrCode::ERR_ASSET_FILE_RW_ERROR : CErrCode::ERR_CommonSuccess;
}

int32_t DirFileHelper::CopyFolder(const std::string& source, const std::string& target) {
    // A target inside the source would be copied into itself again and again.
    if (!source.empty() && !target.empty() && IsWithin(target, source)) return CErrCode::ERR_ASSET_FILE_COPY_ERROR;
    int32_t code = CreateDirIfNotExist(target);
    if (code != CErrCode::ERR_CommonSuccess) return code;
    if (!IsFolder(source)) return CErrCode::ERR_ASSET_FOLDER_NOTEXIST;
    try {
        std::vector<fs::path> folders, files;
        for (const auto& entry : fs::directory_iterator(source))
            (entry.is_directory() ? folders : files).push_back(entry.path());
        for (const auto& folder : folders) {
            code = CopyFolder(folder.string(), (fs::path(target) / folder.filename()).string());
            if (code != CErrCode::ERR_CommonSuccess) return code;
        }
        for (const auto& file : files) {
            std::error_code ec;
            fs::copy_file(file, fs::path(target) / file.filename(), fs::copy_options::overwrite_existing, ec);
            if (ec) return CErrCode::ERR_ASSET_FILE_COPY_ERROR;
        }
    } catch (const std::exception&) {
        return CErrCode::ERR_ASSET_FILE_COPY_ERROR;
    }
    return CErrCode::ERR_CommonSuccess;
}

}  // namespace Vantor::Base::FileAPI
