// Minisign public keys and signatures, and the verification of a signed file with libsodium.
//
// Public key file: "untrusted comment: ..." then Base64 of "Ed" + key id (8 bytes) + Ed25519 key.
// Signature file: "untrusted comment: ...", Base64 of algorithm + key id + signature, then
// "trusted comment: ..." and Base64 of the global signature over signature + trusted comment.
// Algorithm "ED" signs the BLAKE2b-512 hash of the file; the legacy "Ed" signs the file itself.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "content/table/status.h"
#include "host/updater/semver.h"

namespace orlenta::updater {

using content::Result;
using content::Status;

using KeyId = std::array<std::uint8_t, 8>;

struct PublicKey {
  KeyId key_id{};
  std::array<std::uint8_t, 32> key{};
};

enum class SignatureAlgorithm { legacy, prehashed };

struct Signature {
  SignatureAlgorithm algorithm = SignatureAlgorithm::prehashed;
  KeyId key_id{};
  std::array<std::uint8_t, 64> signature{};
  std::string trusted_comment;  // the text after "trusted comment: "
  std::array<std::uint8_t, 64> global_signature{};
};

// The key id as minisign prints it: the little-endian number in upper-case hexadecimal.
std::string key_id_hex(const KeyId& key_id);

// The text of a public key file (comment line and key line).
Result<PublicKey> parse_public_key_file(std::string_view text);

// The key as a build setting: the public key file as one Base64 text.
Result<PublicKey> parse_public_key_setting(std::string_view base64_text);

// A signature file, given as its text or as one Base64 text of it.
Result<Signature> parse_signature(std::string_view text);

// The release version the trusted comment names ("version:<semver>" among its tab-separated
// fields, as the release tool writes it); nullopt when it names none or more than one. Trust it
// only after verify() succeeded: the global signature covers the trusted comment.
std::optional<SemVer> signed_version(const Signature& signature);

// Ok only when the signature's key id is the key's, the signature over `message` verifies and the
// global signature over the trusted comment verifies.
Status verify(const PublicKey& key, const Signature& signature, std::span<const std::uint8_t> message);

}  // namespace orlenta::updater
