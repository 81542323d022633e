#pragma once
#include <string>

namespace Vantor::Base::Crypto {

// The keys of the DES and RSA helpers, as the settings hold them. The defaults ship as data
// in resources/Crypto/default-keys.json, never in code.
struct CryptoKeySettings {
    std::string desKey;
    std::string rsaPrivateKey;
    std::string rsaPublicKey;

    // Reads a JSON object with the members "desKey", "rsaPrivateKey" and "rsaPublicKey";
    // false (and `out` untouched) when the file is missing or not of that form.
    static bool LoadFile(const std::string& path, CryptoKeySettings& out);
    // Hands the keys to the helpers' single instances.
    void Apply() const;
};

}  // namespace Vantor::Base::Crypto
