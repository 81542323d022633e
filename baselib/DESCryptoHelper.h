#pragma once
#include "baselib/SingletonBase.h"

#include <array>
#include <cstdint>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Vantor::Base::Crypto {

// DES-CBC with PKCS#7 padding, the key text's UTF-8 bytes serving as key and IV, for data
// exchanged with existing peers. It protects nothing. The key text starts empty and comes
// from the settings (CryptoKeySettings); it is shared by every caller of the process.
class DESCryptoHelper : public SingletonBase<DESCryptoHelper> {
public:
    DESCryptoHelper() = default;

    std::string KeyValue() const;
    void KeyValue(const std::string& key);

    // An empty key gives ERR_BASE_DES_PARAMETER_ERROR. A key text that is not 8 bytes, a weak
    // key, or ciphertext of a wrong length or padding throws std::runtime_error.
    int32_t Encrypt(const std::vector<uint8_t>& data, std::vector<uint8_t>& result) const;
    int32_t Decrypt(const std::vector<uint8_t>& data, std::vector<uint8_t>& result) const;
    // A fresh random key; bytes above 127 become "?" in the key text.
    int32_t GenerateKey();

    // The cipher itself with a separate IV, as published test vectors need it.
    static std::vector<uint8_t> TransformCbc(const std::array<uint8_t, 8>& key, const std::array<uint8_t, 8>& iv,
                                             const std::vector<uint8_t>& data, bool encrypt);

private:
    mutable std::shared_mutex mutex_;
    std::string key_;
};

}  // namespace Vantor::Base::Crypto
