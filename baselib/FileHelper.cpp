#include "baselib/FileHelper.h"

#include "baselib/CErrCode.h"
#include "baselib/DirFileHelper.h"
#include "baselib/FilePathHelper.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace Vantor::Base::FileAPI {
namespace {

namespace fs = std::filesystem;
using ErrCode::CErrCode;

constexpr uintmax_t kTwoGiB = uintmax_t{1} << 31;

bool ReadAll(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    bytes.resize(static_cast<size_t>(size));
    if (size > 0) in.read(reinterpret_cast<char*>(bytes.data()), size);
    return static_cast<bool>(in);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

}  // namespace

int32_t FileHelper::EnsureFolderOf(const std::string& path) {
    return DirFileHelper::CreateDirIfNotExist(FilePathHelper::GetDirectoryName(FilePathHelper::PathNormalize(path)));
}

int32_t FileHelper::WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return CErrCode::ERR_ASSET_FILE_RW_ERROR;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return out ? CErrCode::ERR_CommonSuccess : CErrCode::ERR_ASSET_FILE_RW_ERROR;
}

int32_t FileHelper::LoadFile(const std::string& path, std::string& text, Encoding encoding) {
    text.clear();
    if (path.empty() || !Exists(path)) return CErrCode::ERR_ASSET_FILE_NOT_FOUND;
    std::vector<uint8_t> bytes;
    std::error_code ec;
    if (fs::file_size(path, ec) >= kTwoGiB || ec || !ReadAll(path, bytes)) return CErrCode::ERR_ASSET_FILE_RW_ERROR;
    text = DecodeText(bytes, encoding);
    return CErrCode::ERR_CommonSuccess;
}

int32_t FileHelper::LoadByteFile(const std::string& path, std::vector<uint8_t>& bytes, Encoding) {
    bytes.clear();
    if (path.empty() || !Exists(path)) return CErrCode::ERR_ASSET_FILE_NOT_FOUND;
    std::error_code ec;
    uintmax_t size = fs::file_size(path, ec);
    if (ec || size >= kTwoGiB || !ReadAll(path, bytes)) {
        bytes.clear();
        return CErrCode::ERR_ASSET_FILE_RW_ERROR;
    }
    return CErrCode::ERR_CommonSuccess;
}

int32_t FileHelper::SaveFile(const std::string& path, const std::string& text, Encoding encoding) {
    int32_t code = EnsureFolderOf(path);
    if (code != CErrCode::ERR_CommonSuccess) return code;
    std::vector<uint8_t> bytes = EncodingPreamble(encoding);
    std::vector<uint8_t> body = EncodeText(text, encoding);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return WriteBytes(path, bytes);
}

int32_t FileHelper::SaveByteFile(const std::string& path, const std::vector<uint8_t>& bytes, Encoding) {
    int32_t code = EnsureFolderOf(path);
    if (code != CErrCode::ERR_CommonSuccess) return code;
    return WriteBytes(path, bytes);
}

int32_t FileHelper::AppendFile(const std::string& path, const std::string& text, Encoding encoding) {
    if (path.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    std::error_code ec;
    bool atStart = !fs::exists(path, ec) || fs::file_size(path, ec) == 0;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return CErrCode::ERR_ASSET_FILE_RW_ERROR;
    std::vector<uint8_t> bytes = atStart ? EncodingPreamble(encoding) : std::vector<uint8_t>{};
    std::vector<uint8_t> body = EncodeText(text, encoding);
    bytes.insert(bytes.end(), body.begin(), body.end());
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return out ? CErrCode::ERR_CommonSuccess : CErrCode::ERR_ASSET_FILE_RW_ERROR;
}

int32_t FileHelper::CreateFile(const std::string& path) {
    if (path.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) return CErrCode::ERR_CommonSuccess;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    return out ? CErrCode::ERR_CommonSuccess : CErrCode::ERR_ASSET_FILE_RW_ERROR;
}

int32_t FileHelper::DeleteFile(const std::string& path) {
    if (path.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    std::error_code ec;
    // Only files: a folder of the same name is not this helper's to remove.
    if (fs::is_directory(fs::symlink_status(path, ec))) return CErrCode::ERR_ASSET_FILE_DELETE_ERROR;
    fs::remove(path, ec);
    return ec ? CErrCode::ERR_ASSET_FILE_DELETE_ERROR : CErrCode::ERR_CommonSuccess;
}

int32_t FileHelper::ClearFile(const std::string& path) {
    int32_t code = DeleteFile(path);
    if (code != CErrCode::ERR_CommonSuccess) return code;
    return CreateFile(path);
}

int32_t FileHelper::CopyFile(const std::string& source, const std::string& target, bool overwrite) {
    if (source.empty() || target.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    if (!Exists(source)) return CErrCode::ERR_ASSET_FILE_NOT_FOUND;
    int32_t code = EnsureFolderOf(target);
    if (code != CErrCode::ERR_CommonSuccess) return code;
    std::error_code ec;
    bool copied =
        fs::copy_file(source, target, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, ec);
    return ec || !copied ? CErrCode::ERR_ASSET_FILE_COPY_ERROR : CErrCode::ERR_CommonSuccess;
}

int32_t FileHelper::MoveFile(const std::string& source, const std::string& target) {
    if (source.empty() || target.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    if (!Exists(source)) return CErrCode::ERR_ASSET_FILE_NOT_FOUND;
    int32_t code = EnsureFolderOf(target);
    if (code != CErrCode::ERR_CommonSuccess) return code;
    std::error_code ec;
    if (fs::is_directory(source, ec) || fs::is_directory(target, ec)) return CErrCode::ERR_ASSET_FILE_COPY_ERROR;
    // A rename replaces the target in one step, so a failed move leaves the old target whole.
    fs::rename(source, target, ec);
    if (!ec) return CErrCode::ERR_CommonSuccess;
    if (ec != std::errc::cross_device_link) return CErrCode::ERR_ASSET_FILE_COPY_ERROR;
    // Across file systems: copy beside the target first, then rename over it.
    std::random_device rd;
    fs::path temp = fs::path(target).parent_path() / (".move-" + std::to_string(rd()) + ".tmp");
    fs::copy_file(source, temp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignore;
        fs::remove(temp, ignore);
        return CErrCode::ERR_ASSET_FILE_COPY_ERROR;
    }
    fs::remove(source, ec);
    return CErrCode::ERR_CommonSuccess;
}

int32_t FileHelper::GetFileSize(const std::string& path, int32_t& size) {
    size = 0;
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) return CErrCode::ERR_ASSET_FILE_RW_ERROR;
    uintmax_t bytes = fs::file_size(path, ec);
    if (ec || bytes >= kTwoGiB) return CErrCode::ERR_ASSET_FILE_RW_ERROR;
    size = static_cast<int32_t>(bytes);
    return CErrCode::ERR_CommonSuccess;
}

int32_t FileHelper::GetLineCount(const std::string& path, int32_t& count) {
    count = 0;
    if (path.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    if (!in || fs::is_directory(path, ec)) return CErrCode::ERR_ASSET_FILE_RW_ERROR;
    char buf[8192];
    bool inLine = false;  // characters seen since the last line end
    bool lastWasCR = false;
    bool atStart = true;
    int bomSeen = 0;
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            auto c = static_cast<unsigned char>(buf[i]);
            if (atStart) {
                static constexpr unsigned char kBom[] = {0xEF, 0xBB, 0xBF};
                if (bomSeen < 3 && c == kBom[bomSeen]) {
                    ++bomSeen;
                    inLine = true;
                    if (bomSeen == 3) {
                        atStart = false;
                        inLine = false;
                    }
                    continue;
                }
                atStart = false;
            }
            if (c == '\n') {
                if (!lastWasCR) ++count;
                lastWasCR = false;
                inLine = false;
            } else if (c == '\r') {
                ++count;
                lastWasCR = true;
                inLine = false;
            } else {
                lastWasCR = false;
                inLine = true;
            }
        }
        if (in.eof()) break;
    }
    if (in.bad()) {
        count = 0;
        return CErrCode::ERR_ASSET_FILE_RW_ERROR;
    }
    if (inLine) ++count;
    return CErrCode::ERR_CommonSuccess;
}

}  // namespace Vantor::Base::FileAPI
