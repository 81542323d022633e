#include "baselib/RSACryptoHelper.h"

#include "baselib/CErrCode.h"
#include "baselib/CryptoProviders.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <memory>
#include <mutex>
#include <optional>

namespace Vantor::Base::Crypto {
namespace {

using ErrCode::CErrCode;

struct SslDeleter {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(EVP_PKEY_CTX* p) const { EVP_PKEY_CTX_free(p); }
    void operator()(BIGNUM* p) const { BN_free(p); }
    void operator()(OSSL_PARAM_BLD* p) const { OSSL_PARAM_BLD_free(p); }
    void operator()(OSSL_PARAM* p) const { OSSL_PARAM_free(p); }
};
template <typename T>
using Ssl = std::unique_ptr<T, SslDeleter>;

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64Encode(const std::vector<uint8_t>& b) {
    std::string out;
    for (size_t i = 0; i < b.size(); i += 3) {
        uint32_t v = uint32_t{b[i]} << 16;
        if (i + 1 < b.size()) v |= uint32_t{b[i + 1]} << 8;
        if (i + 2 < b.size()) v |= b[i + 2];
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += i + 1 < b.size() ? kBase64[(v >> 6) & 63] : '=';
        out += i + 2 < b.size() ? kBase64[v & 63] : '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64Decode(const std::string& s) {
    std::vector<uint8_t> out;
    uint32_t acc = 0;
    int bits = 0;
    size_t pad = 0;
    for (char c : s) {
        if (c == '=') {
            ++pad;
            continue;
        }
        if (pad) return std::nullopt;
        const char* at = nullptr;
        for (const char* p = kBase64; *p; ++p)
            if (*p == c) at = p;
        if (!at) return std::nullopt;
        acc = (acc << 6) | static_cast<uint32_t>(at - kBase64);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
        }
    }
    if (pad > 2) return std::nullopt;
    return out;
}

// The base-64 text of one child element of RSAKeyValue.
std::optional<std::string> Element(const std::string& xml, const std::string& name) {
    const std::string open = "<" + name + ">", close = "</" + name + ">";
    size_t a = xml.find(open);
    if (a == std::string::npos) return std::nullopt;
    a += open.size();
    size_t b = xml.find(close, a);
    if (b == std::string::npos) return std::nullopt;
    return xml.substr(a, b - a);
}

Ssl<BIGNUM> ElementNumber(const std::string& xml, const std::string& name) {
    auto text = Element(xml, name);
    if (!text) return nullptr;
    auto bytes = Base64Decode(*text);
    if (!bytes || bytes->empty()) return nullptr;
    return Ssl<BIGNUM>(BN_bin2bn(bytes->data(), static_cast<int>(bytes->size()), nullptr));
}

const char* const kPrivateNames[] = {"P", "Q", "DP", "DQ", "InverseQ", "D"};
const char* const kPrivateParams[] = {OSSL_PKEY_PARAM_RSA_FACTOR1,      OSSL_PKEY_PARAM_RSA_FACTOR2,
                                      OSSL_PKEY_PARAM_RSA_EXPONENT1,    OSSL_PKEY_PARAM_RSA_EXPONENT2,
                                      OSSL_PKEY_PARAM_RSA_COEFFICIENT1, OSSL_PKEY_PARAM_RSA_D};

Ssl<EVP_PKEY> LoadXmlKey(const std::string& xml, bool withPrivate) {
    if (xml.find("<RSAKeyValue>") == std::string::npos) return nullptr;
    Ssl<BIGNUM> n = ElementNumber(xml, "Modulus");
    Ssl<BIGNUM> e = ElementNumber(xml, "Exponent");
    if (!n || !e) return nullptr;
    Ssl<OSSL_PARAM_BLD> bld(OSSL_PARAM_BLD_new());
    if (!bld || !OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) ||
        !OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_E, e.get()))
        return nullptr;
    std::vector<Ssl<BIGNUM>> parts;
    if (withPrivate) {
        for (size_t i = 0; i < 6; ++i) {
            parts.push_back(ElementNumber(xml, kPrivateNames[i]));
            if (!parts.back() || !OSSL_PARAM_BLD_push_BN(bld.get(), kPrivateParams[i], parts.back().get()))
                return nullptr;
        }
    }
    Ssl<OSSL_PARAM> params(OSSL_PARAM_BLD_to_param(bld.get()));
    Ssl<EVP_PKEY_CTX> ctx(EVP_PKEY_CTX_new_from_name(CryptoLibContext(), "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) <= 0 ||
        EVP_PKEY_fromdata(ctx.get(), &key, withPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params.get()) <= 0)
        return nullptr;
    return Ssl<EVP_PKEY>(key);
}

std::optional<std::vector<uint8_t>> Param(const EVP_PKEY* key, const char* name, size_t width) {
    BIGNUM* raw = nullptr;
    if (!EVP_PKEY_get_bn_param(key, name, &raw)) return std::nullopt;
    Ssl<BIGNUM> bn(raw);
    size_t bytes = static_cast<size_t>(BN_num_bytes(bn.get()));
    std::vector<uint8_t> out(width ? std::max(width, bytes) : bytes);
    // Fixed widths keep leading zero bytes, as the key text form expects.
    if (BN_bn2binpad(bn.get(), out.data(), static_cast<int>(out.size())) < 0) return std::nullopt;
    return out;
}

std::optional<std::string> ToXml(const EVP_PKEY* key, bool withPrivate) {
    auto n = Param(key, OSSL_PKEY_PARAM_RSA_N, 0);
    auto e = Param(key, OSSL_PKEY_PARAM_RSA_E, 0);
    if (!n || !e) return std::nullopt;
    const size_t k = n->size();
    std::string xml =
        "<RSAKeyValue><Modulus>" + Base64Encode(*n) + "</Modulus><Exponent>" + Base64Encode(*e) + "</Exponent>";
    if (withPrivate) {
        for (size_t i = 0; i < 6; ++i) {
            auto v = Param(key, kPrivateParams[i], i == 5 ? k : (k + 1) / 2);
            if (!v) return std::nullopt;
            xml += std::string("<") + kPrivateNames[i] + ">" + Base64Encode(*v) + "</" + kPrivateNames[i] + ">";
        }
    }
    return xml + "</RSAKeyValue>";
}

}  // namespace

std::string RSACryptoHelper::PrivateKey() const {
    std::shared_lock lock(mutex_);
    return privateKey_;
}

void RSACryptoHelper::PrivateKey(const std::string& key) {
    std::unique_lock lock(mutex_);
    privateKey_ = key;
}

std::string RSACryptoHelper::PublicKey() const {
    std::shared_lock lock(mutex_);
    return publicKey_;
}

void RSACryptoHelper::PublicKey(const std::string& key) {
    std::unique_lock lock(mutex_);
    publicKey_ = key;
}

int32_t RSACryptoHelper::Encrypt(const std::vector<uint8_t>& data, std::vector<uint8_t>& result) const {
    result.clear();
    const std::string text = PublicKey();
    if (text.empty()) return CErrCode::ERR_BASE_RSA_PARAMETER_ERROR;
    Ssl<EVP_PKEY> key = LoadXmlKey(text, false);
    if (!key) return CErrCode::ERR_BASE_RSA_PARAMETER_ERROR;
    const size_t k = static_cast<size_t>(EVP_PKEY_get_size(key.get()));
    if (data.size() + 11 > k) return CErrCode::ERR_BASE_RSA_PARAMETER_ERROR;
    Ssl<EVP_PKEY_CTX> ctx(EVP_PKEY_CTX_new_from_pkey(CryptoLibContext(), key.get(), nullptr));
    size_t outLength = 0;
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0 ||
        EVP_PKEY_encrypt(ctx.get(), nullptr, &outLength, data.data(), data.size()) <= 0)
        return CErrCode::ERR_BASE_RSA_PARAMETER_ERROR;
    std::vector<uint8_t> out(outLength);
    if (EVP_PKEY_encrypt(ctx.get(), out.data(), &outLength, data.data(), data.size()) <= 0)
        return CErrCode::ERR_BASE_RSA_PARAMETER_ERROR;
    out.resize(outLength);
    result = std::move(out);
    return CErrCode::ERR_CommonSuccess;
}

int32_t RSACryptoHelper::Decrypt(const std::vector<uint8_t>& data, std::vector<uint8_t>& result) const {
    result.clear();
    const std::string text = PrivateKey();
    if (text.empty()) return CErrCode::ERR_BASE_RSA_PARAMETER_ERROR;
    Ssl<EVP_PKEY> key = LoadXmlKey(text, true);
    if (!key) return CErrCode::ERR_BASE_RSA_PARAMETER_ERROR;
    Ssl<EVP_PKEY_CTX> ctx(EVP_PKEY_CTX_new_from_pkey(CryptoLibContext(), key.get(), nullptr));
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0)
        return CErrCode::ERR_BASE_RSA_PARAMETER_ERROR;
#ifdef OSSL_ASYM_CIPHER_PARAM_IMPLICIT_REJECTION
    // A bad ciphertext must fail rather than decrypt to random bytes.
    unsigned int noImplicitRejection = 0;
    OSSL_PARAM reject[] = {OSSL_PARAM_construct_uint(OSSL_ASYM_CIPHER_PARAM_IMPLICIT_REJECTION, &noImplicitRejection),
                           OSSL_PARAM_construct_end()};
    EVP_PKEY_CTX_set_params(ctx.get(), reject);
#endif
    size_t outLength = 0;
    if (EVP_PKEY_decrypt(ctx.get(), nullptr, &outLength, data.data(), data.size()) <= 0)
        return CErrCode::ERR_BASE_RSA_PARAMETER_ERROR;
    std::vector<uint8_t> out(outLength);
    if (EVP_PKEY_decrypt(ctx.get(), out.data(), &outLength, data.data(), data.size()) <= 0)
        return CErrCode::ERR_BASE_RSA_PARAMETER_ERROR;
    out.resize(outLength);
    result = std::move(out);
    return CErrCode::ERR_CommonSuccess;
}

int32_t RSACryptoHelper::GenerateKey() {
    // Holding the lock throughout, no caller sees a half-replaced pair.
    std::unique_lock lock(mutex_);
    privateKey_.clear();
    publicKey_.clear();
    Ssl<EVP_PKEY_CTX> ctx(EVP_PKEY_CTX_new_from_name(CryptoLibContext(), "RSA", nullptr));
    EVP_PKEY* raw = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) <= 0 || EVP_PKEY_CTX_set_rsa_keygen_bits(ctx.get(), 1024) <= 0 ||
        EVP_PKEY_generate(ctx.get(), &raw) <= 0)
        return CErrCode::ERR_BASE_RSA_GENERATEKEY_ERROR;
    Ssl<EVP_PKEY> key(raw);
    auto priv = ToXml(key.get(), true);
    if (!priv) return CErrCode::ERR_BASE_RSA_GENERATEKEY_ERROR;
    privateKey_ = *priv;
    auto pub = ToXml(key.get(), false);
    if (!pub) return CErrCode::ERR_BASE_RSA_GENERATEKEY_ERROR;
    publicKey_ = *pub;
    return CErrCode::ERR_CommonSuccess;
}

}  // namespace Vantor::Base::Crypto
