/*
 * Lists the backends compiled into this build and uses the first, so the array order decides which
 * one runs.
 */
#include "platform/crypto/crypto_backend.hpp"

#include <array>

namespace platform::crypto {

std::span<const CryptoBackend* const> AvailableBackends() {
#if BUNSTACK_CRYPTO_OPENSSL
    // Static, so the returned span stays valid.
    static const std::array<const CryptoBackend*, 2> kBackends = {&OpenSslBackend(), &PortableBackend()};
#else
    static const std::array<const CryptoBackend*, 1> kBackends = {&PortableBackend()};
#endif
    return kBackends;
}

const CryptoBackend& ActiveBackend() {
    return *AvailableBackends().front();
}

}  // namespace platform::crypto
