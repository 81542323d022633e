#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace services::savefile {

// AES-256-GCM with a key derived from a password by PBKDF2-HMAC-SHA256. Every sealed blob
// carries its own random salt and nonce and the iteration count, so any blob opens with the
// password alone. The header is authenticated with the data.
class SaveCrypto {
public:
    static constexpr std::string_view kMagic = "VSAVAES1";
    static constexpr int kDefaultIterations = 100000;
    // A file asking for more than this is refused, so a hostile file cannot stall the game.
    static constexpr int kMaxIterations = 2000000;

    static bool LooksSealed(std::string_view data);

    // Throws SaveError when the password is empty or OpenSSL fails.
    static std::string Seal(std::string_view plain, const std::string& password, int iterations = kDefaultIterations);

    // Throws SaveError naming the cause: not a sealed blob, cut short, a wrong password or
    // damaged data (the two are the same to the cipher: the tag does not match).
    static std::string Open(std::string_view sealed, const std::string& password);
};

}  // namespace services::savefile
