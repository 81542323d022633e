/*
 * Creates the OpenSSL library context on the first call and hands the same pointer to later
 * callers, who must not free it.
 */
#include "baselib/CryptoProviders.h"

#include <openssl/crypto.h>
#include <openssl/provider.h>

#include <stdexcept>

namespace Vantor::Base::Crypto {

OSSL_LIB_CTX* CryptoLibContext() {
    // A throwing initializer leaves the static unset, so the next call tries again.
    static OSSL_LIB_CTX* ctx = [] {
        OSSL_LIB_CTX* c = OSSL_LIB_CTX_new();
        if (!c || !OSSL_PROVIDER_load(c, "default") || !OSSL_PROVIDER_load(c, "legacy"))
            throw std::runtime_error("OpenSSL default and legacy providers are not available");
        return c;
    }();
    return ctx;
}

}  // namespace Vantor::Base::Crypto
