/*
 * Loads the DES and RSA key texts from a JSON file and passes them to the process-wide helpers;
 * loading alone changes no helper until Apply runs.
 */
#include "baselib/CryptoKeySettings.h"

#include "baselib/DESCryptoHelper.h"
#include "baselib/RSACryptoHelper.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Vantor::Base::Crypto {

bool CryptoKeySettings::LoadFile(const std::string& path, CryptoKeySettings& out) {
    std::ifstream in(path);
    if (!in) return false;
    // With exceptions switched off, malformed JSON yields a discarded value, which the object test
    // below rejects.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) return false;
    // Fields collect here first, so a missing or non-string member leaves the caller's settings
    // unchanged.
    CryptoKeySettings read;
    for (auto [name, field] : {std::pair{"desKey", &read.desKey}, std::pair{"rsaPrivateKey", &read.rsaPrivateKey},
                               std::pair{"rsaPublicKey", &read.rsaPublicKey}}) {
        auto it = j.find(name);
        if (it == j.end() || !it->is_string()) return false;
        *field = it->get<std::string>();
    }
    out = std::move(read);
    return true;
}

void CryptoKeySettings::Apply() const {
    DESCryptoHelper::GetInstance()->KeyValue(desKey);
    auto* rsa = RSACryptoHelper::GetInstance();
    rsa->PrivateKey(rsaPrivateKey);
    rsa->PublicKey(rsaPublicKey);
}

}  // namespace Vantor::Base::Crypto
