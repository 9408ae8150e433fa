/*
 * Builds and reads minisign key and signature files with libsodium. generate_key_pair makes an
 * Ed25519 pair with a random 8-byte key id. public_key_file and secret_key_file write a comment
 * line plus one Base64 line. parse_secret_key_file reads the unencrypted secret layout back,
 * recovers the public key and checks the BLAKE2b checksum. sign writes a four-line file: the
 * message signature, the trusted comment, and a second signature that ties the first signature to
 * that comment.
 */
#include "host/updater/minisign_signer.h"

#include <sodium.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "host/updater/base64.h"

namespace orlenta::updater {
namespace {

// Secret key file: "Ed", KDF "\0\0" (none), checksum "B2", salt (32), opslimit (8), memlimit (8),
// key id (8), secret key (64), BLAKE2b-256 over "Ed" + key id + secret key (32).
constexpr std::size_t kSecretFileBytes = 2 + 2 + 2 + 32 + 8 + 8 + 8 + 64 + 32;

// BLAKE2b-256, unkeyed, over "Ed", the key id and the 64-byte secret key. Writing and checking
// hash the same input, so a change to either the key id or the key makes parse_secret_key_file
// report corruption.
std::array<std::uint8_t, 32> secret_checksum(const KeyPair& pair) {
  std::array<std::uint8_t, 32> checksum{};
  crypto_generichash_state state;
  crypto_generichash_init(&state, nullptr, 0, checksum.size());
  const std::uint8_t algorithm[2] = {'E', 'd'};
  crypto_generichash_update(&state, algorithm, sizeof algorithm);
  crypto_generichash_update(&state, pair.public_key.key_id.data(), pair.public_key.key_id.size());
  crypto_generichash_update(&state, pair.secret_key.data(), pair.secret_key.size());
  crypto_generichash_final(&state, checksum.data(), checksum.size());
  return checksum;
}

}  // namespace

KeyPair generate_key_pair() {
  // libsodium must be initialised before its random generator is used. If that fails, no key can
  // be made, so the process aborts.
  if (sodium_init() < 0) std::abort();
  KeyPair pair;
  crypto_sign_keypair(pair.public_key.key.data(), pair.secret_key.data());
  // The key id is random, not derived from the key. It only names which key signed, and it appears
  // in hex on the comment lines.
  randombytes_buf(pair.public_key.key_id.data(), pair.public_key.key_id.size());
  return pair;
}

std::string public_key_file(const PublicKey& key) {
  std::vector<std::uint8_t> bytes{'E', 'd'};
  bytes.insert(bytes.end(), key.key_id.begin(), key.key_id.end());
  bytes.insert(bytes.end(), key.key.begin(), key.key.end());
  return "untrusted comment: minisign public key " + key_id_hex(key.key_id) + "\n" + base64_encode(bytes) + "\n";
}

std::string public_key_setting(const PublicKey& key) {
  auto file = public_key_file(key);
  // The setting is the whole two-line key file, comment line included, Base64-encoded once more so
  // it becomes one text with no newlines.
  return base64_encode(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
}

std::string secret_key_file(const KeyPair& pair) {
  std::vector<std::uint8_t> bytes{'E', 'd', 0, 0, 'B', '2'};
  // Pads with zeros up to the key id offset: 6 header bytes, 32 salt, 8 opslimit and 8 memlimit,
  // 54 bytes in all, so the whole file is 54 + 8 + 64 + 32 = 158 bytes.
  bytes.resize(2 + 2 + 2 + 32 + 8 + 8, 0);  // no KDF: salt and limits unused
  bytes.insert(bytes.end(), pair.public_key.key_id.begin(), pair.public_key.key_id.end());
  bytes.insert(bytes.end(), pair.secret_key.begin(), pair.secret_key.end());
  auto checksum = secret_checksum(pair);
  bytes.insert(bytes.end(), checksum.begin(), checksum.end());
  std::string file = "untrusted comment: minisign secret key " + key_id_hex(pair.public_key.key_id) + "\n" +
                     base64_encode(bytes) + "\n";
  // Wipes the raw buffer. The returned text still carries the key in Base64, so the caller is
  // responsible for keeping it secret.
  sodium_memzero(bytes.data(), bytes.size());
  return file;
}

Result<KeyPair> parse_secret_key_file(std::string_view text) {
  auto newline = text.find('\n');
  // Only the first line is taken as the comment; everything after the first newline is treated as
  // the Base64 key line.
  if (!text.starts_with("untrusted comment: ") || newline == std::string_view::npos) {
    return Status::invalid_argument("Not a minisign secret key file.");
  }
  auto line = text.substr(newline + 1);
  while (line.ends_with('\n') || line.ends_with('\r')) line.remove_suffix(1);
  auto bytes = base64_decode(line);
  // Exactly 158 decoded bytes are required, so a truncated file or one with extra data is rejected
  // before anything is copied.
  if (!bytes || bytes->size() != kSecretFileBytes || (*bytes)[0] != 'E' || (*bytes)[1] != 'd') {
    return Status::invalid_argument("Not a minisign secret key file.");
  }
  // Bytes 2 and 3 name the KDF. Any nonzero value means the key is password-encrypted, which this
  // reader does not undo.
  if ((*bytes)[2] != 0 || (*bytes)[3] != 0) {
    return Status::invalid_argument("Encrypted minisign secret keys are not supported; use an unencrypted one.");
  }
  KeyPair pair;
  // Skips the 54-byte header to reach the key id. The secret key follows at +8 and the stored
  // checksum at +72.
  auto* at = bytes->data() + 2 + 2 + 2 + 32 + 8 + 8;
  std::copy_n(at, 8, pair.public_key.key_id.begin());
  std::copy_n(at + 8, 64, pair.secret_key.begin());
  // The file stores no public key. libsodium's 64-byte secret key holds it in its last 32 bytes,
  // and this call copies it out.
  crypto_sign_ed25519_sk_to_pk(pair.public_key.key.data(), pair.secret_key.data());
  auto checksum = secret_checksum(pair);
  bool intact = std::equal(checksum.begin(), checksum.end(), at + 8 + 64);
  // The decoded buffer is wiped whether or not the checksum matched.
  sodium_memzero(bytes->data(), bytes->size());
  if (!intact) return Status::corruption("The minisign secret key file is damaged.");
  return pair;
}

std::string sign(const KeyPair& pair, std::span<const std::uint8_t> message, std::string_view trusted_comment,
                 SignatureAlgorithm algorithm) {
  if (sodium_init() < 0) std::abort();
  std::array<std::uint8_t, 64> signature{};
  // Prehashed signs the 64-byte BLAKE2b digest instead of the message and marks the line "ED", so
  // a verifier must hash the file the same way. Otherwise "Ed" signs the raw bytes.
  if (algorithm == SignatureAlgorithm::prehashed) {
    std::array<std::uint8_t, crypto_generichash_BYTES_MAX> digest{};
    crypto_generichash(digest.data(), digest.size(), message.data(), message.size(), nullptr, 0);
    crypto_sign_detached(signature.data(), nullptr, digest.data(), digest.size(), pair.secret_key.data());
  } else {
    crypto_sign_detached(signature.data(), nullptr, message.data(), message.size(), pair.secret_key.data());
  }
  std::vector<std::uint8_t> line{'E', algorithm == SignatureAlgorithm::prehashed ? std::uint8_t{'D'} : std::uint8_t{'d'}};
  line.insert(line.end(), pair.public_key.key_id.begin(), pair.public_key.key_id.end());
  line.insert(line.end(), signature.begin(), signature.end());

  // The global signature covers the 64-byte signature followed by the trusted comment. The comment
  // therefore cannot be moved onto another signature or edited without breaking it.
  std::vector<std::uint8_t> global_message(signature.begin(), signature.end());
  global_message.insert(global_message.end(), trusted_comment.begin(), trusted_comment.end());
  std::array<std::uint8_t, 64> global{};
  crypto_sign_detached(global.data(), nullptr, global_message.data(), global_message.size(), pair.secret_key.data());

  // Only the second and last lines are Base64; the trusted comment is written as plain text.
  return "untrusted comment: signature from orlenta release key\n" + base64_encode(line) + "\ntrusted comment: " +
         std::string(trusted_comment) + "\n" + base64_encode(global) + "\n";
}

// Tab-separated fields. For example, timestamp 100, file a.bin and version 1.2.0 give
// "timestamp:100\tfile:a.bin\tversion:1.2.0\thashed".
std::string release_trusted_comment(std::int64_t timestamp, std::string_view file_name, std::string_view version) {
  return "timestamp:" + std::to_string(timestamp) + "\tfile:" + std::string(file_name) + "\tversion:" +
         std::string(version) + "\thashed";
}

}  // namespace orlenta::updater
