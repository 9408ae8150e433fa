// Release signing: minisign key pairs and signatures. Used by the release tool and the tests; the
// program itself only verifies (minisign.h) and never holds a secret key.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "host/updater/minisign.h"

namespace orlenta::updater {

struct KeyPair {
  PublicKey public_key;
  std::array<std::uint8_t, 64> secret_key{};  // libsodium's Ed25519 secret key (seed + public key)
};

KeyPair generate_key_pair();

// The public key file text, and the same as the one Base64 text the build takes.
std::string public_key_file(const PublicKey& key);
std::string public_key_setting(const PublicKey& key);

// An unencrypted minisign secret key file (`minisign -W` layout), and back.
std::string secret_key_file(const KeyPair& pair);
Result<KeyPair> parse_secret_key_file(std::string_view text);

// The trusted comment the release tool signs: "timestamp:<t>\tfile:<name>\tversion:<v>\thashed".
// The updater installs only an installer whose signed version is the one it was offered.
std::string release_trusted_comment(std::int64_t timestamp, std::string_view file_name, std::string_view version);

// The signature file text for `message`.
std::string sign(const KeyPair& pair, std::span<const std::uint8_t> message, std::string_view trusted_comment,
                 SignatureAlgorithm algorithm = SignatureAlgorithm::prehashed);

}  // namespace orlenta::updater
