#pragma once
#include <openssl/types.h>

namespace Vantor::Base::Crypto {

// A library context of our own with the default and legacy providers loaded (DES lives in
// the legacy one), so the process-wide context keeps its configuration.
OSSL_LIB_CTX* CryptoLibContext();

}  // namespace Vantor::Base::Crypto
