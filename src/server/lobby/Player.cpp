/*
 * Derives a player's key from the device id, as the 64 lowercase hex digits of its SHA-256.
 */
#include "server/lobby/Player.h"

#include <fmt/format.h>
#include <nettle/sha2.h>

namespace server {
namespace {

std::string sha256(const std::string& text) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest;
    sha256_digest(&context, digest.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

// The hash reads the member because the parameter has been moved from; device must stay declared
// before key.
Player::Player(std::string device) : device(std::move(device)), key(sha256(this->device)) {}

}  // namespace server
