/*
 * Computes MD5 digests through OpenSSL's EVP interface and turns them into text. A local wrapper
 * owns the algorithm and its context for one digest: bytes in memory go through it in a single
 * update, files in chunks. The folder digest hashes the joined hexadecimal text of the file
 * digests, not their raw bytes, so it changes with the listing order. The wrapper reports failure
 * by throwing; BuildFileMd5 turns that into an error code, while ComputeMd5 lets it pass to its
 * caller.
 */
#include "baselib/MD5Helper.h"

#include "baselib/CErrCode.h"
#include "baselib/CryptoProviders.h"
#include "baselib/DirFileHelper.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace Vantor::Base::MD5API {
namespace {

using ErrCode::CErrCode;

struct Md5 {
    Md5() {
        md_ = EVP_MD_fetch(Crypto::CryptoLibContext(), "MD5", nullptr);
        ctx_ = EVP_MD_CTX_new();
        if (!md_ || !ctx_ || !EVP_DigestInit_ex2(ctx_, md_, nullptr)) {
            // A destructor does not run for an object whose constructor throws, so whatever was
            // obtained is freed here. Both OpenSSL free functions accept null.
            Release();
            throw std::runtime_error("MD5 is not available");
        }
    }
    ~Md5() { Release(); }
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;
    void Update(const void* data, size_t n) {
        if (!EVP_DigestUpdate(ctx_, data, n)) throw std::runtime_error("MD5 update failed");
    }
    std::vector<uint8_t> Final() {
        std::vector<uint8_t> out(EVP_MAX_MD_SIZE);
        unsigned int n = 0;
        if (!EVP_DigestFinal_ex(ctx_, out.data(), &n)) throw std::runtime_error("MD5 final failed");
        // The buffer starts at the largest digest size and is cut to the length OpenSSL reports,
        // 16 bytes for MD5.
        out.resize(n);
        return out;
    }
    void Release() {
        EVP_MD_CTX_free(ctx_);
        EVP_MD_free(md_);
        ctx_ = nullptr;
        md_ = nullptr;
    }
    EVP_MD* md_ = nullptr;
    EVP_MD_CTX* ctx_ = nullptr;
};

}  // namespace

std::vector<uint8_t> MD5Helper::ComputeMd5(const std::vector<uint8_t>& bytes) {
    Md5 md5;
    md5.Update(bytes.data(), bytes.size());
    return md5.Final();
}

std::string MD5Helper::ToHex(const std::vector<uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        // High half first, so 0xAF becomes "af".
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
    }
    return out;
}

int32_t MD5Helper::BuildFileMd5(const std::string& path, std::string& md5) {
    md5.clear();
    if (path.empty()) return CErrCode::ERR_BASE_MD5_DIRECTORY_PARAMETER_ERROR;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) return CErrCode::ERR_ASSET_FILE_NOT_FOUND;
        Md5 digest;
        char buf[65536];
        // The last read normally comes up short and fails, yet its bytes still count: 70000 bytes
        // arrive as 65536 and then 4464. An empty file skips the loop and gets the digest of no
        // input.
        while (in.read(buf, sizeof buf) || in.gcount() > 0) {
            digest.Update(buf, static_cast<size_t>(in.gcount()));
            if (in.eof()) break;
        }
        // Only reaching the end of the file counts as success; otherwise the digest of a partly
        // read file would be returned.
        if (in.bad() || !in.eof()) return CErrCode::ERR_ASSET_FILE_NOT_FOUND;
        md5 = ToHex(digest.Final());
    } catch (const std::exception&) {
        md5.clear();
        return CErrCode::ERR_ASSET_FILE_NOT_FOUND;
    }
    return CErrCode::ERR_CommonSuccess;
}

int32_t MD5Helper::BuildDirectoryMd5(const std::string& path, std::string& md5) {
    md5.clear();
    if (path.empty()) return CErrCode::ERR_BASE_MD5_DIRECTORY_PARAMETER_ERROR;
    std::vector<std::string> files;
    int32_t code = FileAPI::DirFileHelper::GetFileNames(path, "*", true, files);
    if (code != CErrCode::ERR_CommonSuccess) return code;
    std::string joined;
    for (const auto& file : files) {
        std::string one;
        if (BuildFileMd5(file, one) == CErrCode::ERR_CommonSuccess) joined += one;
    }
    // If the listing succeeds but no file can be read, this is the digest of empty input, still
    // reported as success.
    md5 = ToHex(ComputeMd5(std::vector<uint8_t>(joined.begin(), joined.end())));
    return CErrCode::ERR_CommonSuccess;
}

}  // namespace Vantor::Base::MD5API
