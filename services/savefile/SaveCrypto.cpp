/*
 * Seals text into one self-describing blob and opens it again. The layout is magic (8 bytes),
 * iteration count (4, low byte first), salt (16), nonce (12), ciphertext as long as the plain
 * text, then the tag (16). Seal and Open must agree on these offsets and make their cipher calls
 * in the same order, with the 40 header bytes fed in ahead of the data. Both derive the key afresh
 * from the password and the blob's salt, and failures leave as SaveError.
 */
#include "services/savefile/SaveCrypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>
#include <memory>

#include "services/savefile/SaveValue.h"

namespace services::savefile {

namespace {

constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;
constexpr std::size_t kKeyBytes = 32;
// 8 + 4 + 16 + 12 = 40, so 100 bytes of plain text seal to 40 + 100 + 16 = 156.
constexpr std::size_t kHeaderBytes = SaveCrypto::kMagic.size() + 4 + kSaltBytes + kNonceBytes;

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// The destructor wipes the key on every way out of the scope, including the throws in Seal and
// Open.
struct Key {
    unsigned char bytes[kKeyBytes];
    ~Key() { OPENSSL_cleanse(bytes, sizeof bytes); }
};

void DeriveKey(const std::string& password, const unsigned char* salt, int iterations, Key& key) {
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, kSaltBytes, iterations,
                          EVP_sha256(), kKeyBytes, key.bytes) != 1)
        throw SaveError("save-file encryption: key derivation failed");
}

const unsigned char* U(const char* p) { return reinterpret_cast<const unsigned char*>(p); }
unsigned char* U(char* p) { return reinterpret_cast<unsigned char*>(p); }

}  // namespace

bool SaveCrypto::LooksSealed(std::string_view data) {
    // Looks at the prefix alone, so a truncated blob still counts as sealed and Open can report it
    // as cut short.
    return data.size() >= kMagic.size() && data.substr(0, kMagic.size()) == kMagic;
}

std::string SaveCrypto::Seal(std::string_view plain, const std::string& password, int iterations) {
    if (password.empty()) throw SaveError("save-file encryption needs a password");
    // The same range that Open accepts, so a count written here is not refused on reading.
    if (iterations < 1 || iterations > kMaxIterations)
        throw SaveError("save-file encryption: iteration count out of range");
    // The cipher calls take lengths as int, so larger sizes would not survive the cast.
    if (plain.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - 64)
        throw SaveError("save-file encryption: data too large");

    // Sized in full once; the pointers into out taken below rely on it never being resized.
    std::string out(kHeaderBytes + plain.size() + kTagBytes, '\0');
    std::memcpy(out.data(), kMagic.data(), kMagic.size());
    auto* p = U(out.data()) + kMagic.size();
    auto it = static_cast<std::uint32_t>(iterations);
    // Byte by byte, so the format does not depend on the machine: 100000 (0x186A0) is stored as A0
    // 86 01 00.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(it >> (8 * i));
    unsigned char* salt = p + 4;
    unsigned char* nonce = salt + kSaltBytes;
    if (RAND_bytes(salt, kSaltBytes) != 1 || RAND_bytes(nonce, kNonceBytes) != 1)
        throw SaveError("save-file encryption: no random bytes");

    Key key;
    DeriveKey(password, salt, iterations, key);
    Ctx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    unsigned char* body = U(out.data()) + kHeaderBytes;
    // The order matters: the cipher is chosen first, then the nonce length, then key and nonce.
    // The update with a null output feeds the finished header in as authenticated data, so it must
    // already hold the count, salt and nonce. The tag exists only after the final call.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.bytes, nonce) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, U(out.data()), kHeaderBytes) != 1 ||
        EVP_EncryptUpdate(ctx.get(), body, &len, U(plain.data()), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), body + len, &len) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, body + plain.size()) != 1)
        throw SaveError("save-file encryption failed");
    return out;
}

std::string SaveCrypto::Open(std::string_view sealed, const std::string& password) {
    if (!LooksSealed(sealed)) throw SaveError("not an encrypted save file");
    // At least 40 + 16 = 56 bytes, which is a sealed empty string. This keeps the header reads
    // below in bounds and bodyBytes from wrapping.
    if (sealed.size() < kHeaderBytes + kTagBytes) throw SaveError("encrypted save file is cut short");
    if (password.empty()) throw SaveError("the save file is encrypted and no password is set");
    const unsigned char* p = U(sealed.data()) + kMagic.size();
    std::uint32_t iterations = 0;
    for (int i = 0; i < 4; ++i) iterations |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    // The header is not authenticated yet, so the count is bounded before it sets the cost of the
    // derivation and before the cast to int.
    if (iterations < 1 || iterations > static_cast<std::uint32_t>(kMaxIterations))
        throw SaveError("encrypted save file names an iteration count out of range");
    const unsigned char* salt = p + 4;
    const unsigned char* nonce = salt + kSaltBytes;
    std::size_t bodyBytes = sealed.size() - kHeaderBytes - kTagBytes;
    if (bodyBytes > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw SaveError("encrypted save file is too large");
    const unsigned char* body = U(sealed.data()) + kHeaderBytes;
    unsigned char tag[kTagBytes];
    std::memcpy(tag, body + bodyBytes, kTagBytes);

    Key key;
    DeriveKey(password, salt, static_cast<int>(iterations), key);
    std::string plain(bodyBytes, '\0');
    Ctx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) != 1 ||
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.bytes, nonce) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &len, U(sealed.data()), kHeaderBytes) != 1 ||
        EVP_DecryptUpdate(ctx.get(), U(plain.data()), &len, body, static_cast<int>(bodyBytes)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag) != 1)
        throw SaveError("save-file decryption failed");
    int finalLen = 0;
    // The tag is compared only here. Until this succeeds the decrypted bytes are unverified, so on
    // failure they are wiped and not returned.
    if (EVP_DecryptFinal_ex(ctx.get(), U(plain.data()) + len, &finalLen) != 1) {
        OPENSSL_cleanse(plain.data(), plain.size());
        throw SaveError("cannot decrypt the save file: wrong password or damaged data");
    }
    return plain;
}

}  // namespace services::savefile
