#pragma once
#include "baselib/SingletonBase.h"

#include <cstdint>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Vantor::Base::Crypto {

// RSA with PKCS#1 v1.5 padding and keys in the XML key-value text form, for data exchanged
// with existing peers. It protects nothing. The key texts start empty and come from the
// settings (CryptoKeySettings); they are shared by every caller of the process.
class RSACryptoHelper : public SingletonBase<RSACryptoHelper> {
public:
    RSACryptoHelper() = default;

    std::string PrivateKey() const;
    void PrivateKey(const std::string& key);
    std::string PublicKey() const;
    void PublicKey(const std::string& key);

    // Any failure (no key, a key text that does not parse, data over the modulus length
    // minus 11 bytes, a ciphertext that does not decrypt) gives ERR_BASE_RSA_PARAMETER_ERROR.
    int32_t Encrypt(const std::vector<uint8_t>& data, std::vector<uint8_t>& result) const;
    int32_t Decrypt(const std::vector<uint8_t>& data, std::vector<uint8_t>& result) const;
    // A new 1024-bit pair replaces both texts at once.
    int32_t GenerateKey();

private:
    mutable std::shared_mutex mutex_;
    std::string privateKey_;
    std::string publicKey_;
};

}  // namespace Vantor::Base::Crypto
