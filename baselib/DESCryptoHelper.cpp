/*
 * Encrypts and decrypts byte buffers with DES-CBC through OpenSSL, using one key text shared by
 * the process. Encrypt and Decrypt take a copy of that text under the lock, turn it into 8 bytes
 * and run TransformCbc without holding the lock, so a key change during a transform affects only
 * later calls. An empty key text is reported by return code, while other failures throw.
 */
#include "baselib/DESCryptoHelper.h"

#include "baselib/CErrCode.h"
#include "baselib/CryptoProviders.h"

#include <openssl/evp.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace Vantor::Base::Crypto {
namespace {

using ErrCode::CErrCode;

// One deleter serves both OpenSSL handle types, so they are released on every path, including the
// throwing ones.
struct CipherDeleter {
    void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherPtr = std::unique_ptr<EVP_CIPHER, CipherDeleter>;
using CipherCtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

CipherPtr FetchDesCbc() {
    // Fetched from the separate library context, because DES needs the legacy provider loaded
    // there. The caller owns the result.
    CipherPtr cipher(EVP_CIPHER_fetch(CryptoLibContext(), "DES-CBC", nullptr));
    if (!cipher) throw std::runtime_error("DES-CBC is not available");
    return cipher;
}

// The weak and semi-weak keys, parity bits cleared; DES refuses them as keys.
bool IsWeakKey(const std::array<uint8_t, 8>& key) {
    static constexpr uint8_t kWeak[16][8] = {
        {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE},
        {0x1E, 0x1E, 0x1E, 0x1E, 0x0E, 0x0E, 0x0E, 0x0E}, {0xE0, 0xE0, 0xE0, 0xE0, 0xF0, 0xF0, 0xF0, 0xF0},
        {0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE}, {0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00},
        {0x1E, 0xE0, 0x1E, 0xE0, 0x0E, 0xF0, 0x0E, 0xF0}, {0xE0, 0x1E, 0xE0, 0x1E, 0xF0, 0x0E, 0xF0, 0x0E},
        {0x00, 0xE0, 0x00, 0xE0, 0x00, 0xF0, 0x00, 0xF0}, {0xE0, 0x00, 0xE0, 0x00, 0xF0, 0x00, 0xF0, 0x00},
        {0x1E, 0xFE, 0x1E, 0xFE, 0x0E, 0xFE, 0x0E, 0xFE}, {0xFE, 0x1E, 0xFE, 0x1E, 0xFE, 0x0E, 0xFE, 0x0E},
        {0x00, 0x1E, 0x00, 0x1E, 0x00, 0x0E, 0x00, 0x0E}, {0x1E, 0x00, 0x1E, 0x00, 0x0E, 0x00, 0x0E, 0x00},
        {0xE0, 0xFE, 0xE0, 0xFE, 0xF0, 0xFE, 0xF0, 0xFE}, {0xFE, 0xE0, 0xFE, 0xE0, 0xFE, 0xF0, 0xFE, 0xF0},
    };
    for (const auto& weak : kWeak) {
        bool same = true;
        // The lowest bit of each key byte is parity and plays no part in the cipher, so it is
        // masked before comparing: 0x1F counts as 0x1E.
        for (size_t i = 0; i < 8 && same; ++i) same = (key[i] & 0xFE) == weak[i];
        if (same) return true;
    }
    return false;
}

std::array<uint8_t, 8> KeyBytes(const std::string& keyText) {
    // Counts bytes, not characters: a character that takes three bytes in UTF-8 uses up three of
    // the eight.
    if (keyText.size() != 8) throw std::runtime_error("the DES key text must be 8 bytes in UTF-8");
    std::array<uint8_t, 8> key{};
    for (size_t i = 0; i < 8; ++i) key[i] = static_cast<uint8_t>(keyText[i]);
    return key;
}

}  // namespace

std::vector<uint8_t> DESCryptoHelper::TransformCbc(const std::array<uint8_t, 8>& key, const std::array<uint8_t, 8>& iv,
                                                   const std::vector<uint8_t>& data, bool encrypt) {
    if (IsWeakKey(key)) throw std::runtime_error("the DES key is a known weak key");
    CipherPtr cipher = FetchDesCbc();
    CipherCtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx || !EVP_CipherInit_ex2(ctx.get(), cipher.get(), key.data(), iv.data(), encrypt ? 1 : 0, nullptr))
        throw std::runtime_error("DES cipher set-up failed");
    // Padding adds 1 to 8 bytes when encrypting, so one extra block is enough: 5 bytes become 8,
    // and 16 become 24.
    std::vector<uint8_t> out(data.size() + 8);
    int written = 0;
    int finalLength = 0;
    if (!EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())))
        throw std::runtime_error("DES transform failed");
    // The final call writes behind what the update produced. When decrypting, this is where a
    // length that is not a multiple of 8 or broken padding shows up.
    if (!EVP_CipherFinal_ex(ctx.get(), out.data() + written, &finalLength))
        throw std::runtime_error(encrypt ? "DES transform failed" : "DES ciphertext has a bad length or padding");
    // Cuts the buffer to the bytes really written, which drops the spare block and, after
    // decryption, the padding.
    out.resize(static_cast<size_t>(written + finalLength));
    return out;
}

std::string DESCryptoHelper::KeyValue() const {
    // Readers share the lock and get a copy, so the text stays valid after a writer replaces it.
    std::shared_lock lock(mutex_);
    return key_;
}

void DESCryptoHelper::KeyValue(const std::string& key) {
    std::unique_lock lock(mutex_);
    key_ = key;
}

int32_t DESCryptoHelper::Encrypt(const std::vector<uint8_t>& data, std::vector<uint8_t>& result) const {
    result.clear();
    const std::string keyText = KeyValue();
    if (keyText.empty()) return CErrCode::ERR_BASE_DES_PARAMETER_ERROR;
    auto key = KeyBytes(keyText);
    result = TransformCbc(key, key, data, true);
    return CErrCode::ERR_CommonSuccess;
}

int32_t DESCryptoHelper::Decrypt(const std::vector<uint8_t>& data, std::vector<uint8_t>& result) const {
    result.clear();
    const std::string keyText = KeyValue();
    if (keyText.empty()) return CErrCode::ERR_BASE_DES_PARAMETER_ERROR;
    auto key = KeyBytes(keyText);
    result = TransformCbc(key, key, data, false);
    return CErrCode::ERR_CommonSuccess;
}

int32_t DESCryptoHelper::GenerateKey() {
    CipherPtr cipher = FetchDesCbc();
    CipherCtxPtr ctx(EVP_CIPHER_CTX_new());
    unsigned char key[8];
    // The context gets the cipher without a key, since the random key call needs to know the
    // cipher to choose length and parity.
    if (!ctx || !EVP_CipherInit_ex2(ctx.get(), cipher.get(), nullptr, nullptr, 1, nullptr) ||
        EVP_CIPHER_CTX_rand_key(ctx.get(), key) <= 0)
        throw std::runtime_error("DES key generation failed");
    std::string text(8, '?');
    // Each byte stays one ASCII character, so the text keeps the 8 bytes that KeyBytes demands. A
    // byte of 200 leaves the "?" in place.
    for (size_t i = 0; i < 8; ++i)
        if (key[i] <= 127) text[i] = static_cast<char>(key[i]);
    // Replaces the key for every user of this instance; data encrypted under the former key needs
    // that key set again.
    KeyValue(text);
    return CErrCode::ERR_CommonSuccess;
}

}  // namespace Vantor::Base::Crypto
