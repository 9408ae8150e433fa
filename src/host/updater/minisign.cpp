/*
 * Parses minisign key and signature texts into fixed-size arrays and verifies them with
 * libsodium's Ed25519. Parsing checks line counts, prefixes, Base64 and exact byte lengths before
 * any copy, so copy_into always gets enough bytes. verify() checks the key id, then the file
 * signature, then the global signature that binds the trusted comment.
 */
#include "host/updater/minisign.h"

#include <sodium.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "host/updater/base64.h"

namespace orlenta::updater {
namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment: ";
constexpr std::string_view kTrustedPrefix = "trusted comment: ";

void init_sodium() {
  // A function-local static runs sodium_init once, thread-safely, on first use.
  static const int ready = sodium_init();
  (void)ready;  // 1 when already initialised elsewhere; -1 only when no entropy source exists
}

// The lines of `text` without line ends; trailing empty lines dropped.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    auto end = text.find('\n');
    auto line = text.substr(0, end);
    // Strips a CR so that files with CRLF line ends parse the same.
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

template <std::size_t N>
void copy_into(std::array<std::uint8_t, N>& out, std::span<const std::uint8_t> in) {
  // Copies exactly N bytes; every caller has checked the source's length first.
  std::copy_n(in.begin(), N, out.begin());
}

}  // namespace

std::string key_id_hex(const KeyId& key_id) {
  std::string hex;
  // Walking backwards prints the little-endian id most significant byte first: bytes 01 02 .. 08
  // give "0807060504030201".
  for (auto it = key_id.rbegin(); it != key_id.rend(); ++it) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", *it);
    hex += pair;
  }
  return hex;
}

Result<PublicKey> parse_public_key_file(std::string_view text) {
  auto lines = lines_of(text);
  // Exactly two lines once trailing blank lines are dropped.
  if (lines.size() != 2 || !lines[0].starts_with(kUntrustedPrefix)) {
    return Status::invalid_argument("The update public key is not a minisign public key.");
  }
  auto bytes = base64_decode(lines[1]);
  // 42 bytes: the two-byte "Ed" tag, the 8-byte key id and the 32-byte Ed25519 key.
  if (!bytes || bytes->size() != 2 + 8 + 32 || (*bytes)[0] != 'E' || (*bytes)[1] != 'd') {
    return Status::invalid_argument("The update public key is not a minisign Ed25519 key.");
  }
  PublicKey key;
  std::span<const std::uint8_t> view(*bytes);
  copy_into(key.key_id, view.subspan(2, 8));
  copy_into(key.key, view.subspan(10, 32));
  return key;
}

Result<PublicKey> parse_public_key_setting(std::string_view base64_text) {
  if (base64_text.empty()) {
    return Status::invalid_argument("No update public key was configured for this build.");
  }
  // The setting is Base64 of the whole key file, whose second line is itself Base64, so the key is
  // decoded twice.
  auto file = base64_decode(base64_text);
  if (!file) return Status::invalid_argument("The update public key is not valid Base64.");
  return parse_public_key_file(std::string_view(reinterpret_cast<const char*>(file->data()), file->size()));
}

Result<Signature> parse_signature(std::string_view text) {
  std::string decoded;
  // Text not starting with the untrusted-comment prefix is taken as Base64 of the whole signature
  // file and decoded first; `decoded` holds those bytes while `text` views them.
  if (!text.starts_with(kUntrustedPrefix)) {
    auto bytes = base64_decode(text);
    if (!bytes) return Status::corruption("The update signature is neither a minisign signature nor Base64.");
    decoded.assign(bytes->begin(), bytes->end());
    text = decoded;
  }
  auto lines = lines_of(text);
  // Exactly four lines: comment, signature, trusted comment, global signature.
  if (lines.size() != 4 || !lines[0].starts_with(kUntrustedPrefix) || !lines[2].starts_with(kTrustedPrefix)) {
    return Status::corruption("The update signature is not a minisign signature.");
  }
  auto signature_bytes = base64_decode(lines[1]);
  auto global_bytes = base64_decode(lines[3]);
  // 74 bytes = 2 algorithm + 8 key id + 64 signature; the global signature alone is 64.
  if (!signature_bytes || signature_bytes->size() != 2 + 8 + 64 || !global_bytes || global_bytes->size() != 64) {
    return Status::corruption("The update signature is damaged.");
  }
  Signature signature;
  std::span<const std::uint8_t> view(*signature_bytes);
  if (view[0] == 'E' && view[1] == 'd') {
    signature.algorithm = SignatureAlgorithm::legacy;
  } else if (view[0] == 'E' && view[1] == 'D') {
    signature.algorithm = SignatureAlgorithm::prehashed;
  } else {
    return Status::corruption("The update signature uses an unknown algorithm.");
  }
  copy_into(signature.key_id, view.subspan(2, 8));
  copy_into(signature.signature, view.subspan(10, 64));
  // The prefix is dropped here, and the global signature is checked against this text without it.
  signature.trusted_comment = lines[2].substr(kTrustedPrefix.size());
  copy_into(signature.global_signature, std::span<const std::uint8_t>(*global_bytes));
  return signature;
}

std::optional<SemVer> signed_version(const Signature& signature) {
  constexpr std::string_view kField = "version:";
  std::optional<SemVer> found;
  std::string_view rest = signature.trusted_comment;
  // Scans the tab-separated fields: fields timestamp:1 and version:1.2.3 give 1.2.3; two version
  // fields or an unparsable one give nullopt, as does no version field at all.
  for (;;) {
    const auto tab = rest.find('\t');
    const std::string_view field = rest.substr(0, tab);
    if (field.starts_with(kField)) {
      if (found) return std::nullopt;
      found = parse_semver(field.substr(kField.size()));
      if (!found) return std::nullopt;
    }
    if (tab == std::string_view::npos) return found;
    rest.remove_prefix(tab + 1);
  }
}

Status verify(const PublicKey& key, const Signature& signature, std::span<const std::uint8_t> message) {
  init_sodium();
  // The key id is compared first so that a wrong key is reported with both ids rather than as a
  // bad signature.
  if (signature.key_id != key.key_id) {
    return Status::corruption("The update is signed with key " + key_id_hex(signature.key_id) +
                              ", not with the release key " + key_id_hex(key.key_id) + ".");
  }
  int verified = -1;
  if (signature.algorithm == SignatureAlgorithm::prehashed) {
    // The prehashed form signs the 64-byte unkeyed BLAKE2b hash of the file instead of the file
    // itself.
    std::array<std::uint8_t, crypto_generichash_BYTES_MAX> digest{};
    crypto_generichash(digest.data(), digest.size(), message.data(), message.size(), nullptr, 0);
    verified = crypto_sign_verify_detached(signature.signature.data(), digest.data(), digest.size(), key.key.data());
  } else {
    verified = crypto_sign_verify_detached(signature.signature.data(), message.data(), message.size(), key.key.data());
  }
  if (verified != 0) return Status::corruption("The update's signature does not match the downloaded file.");

  // The global signature covers the 64 signature bytes followed by the trusted comment text, which
  // ties the comment to this signature.
  std::vector<std::uint8_t> global_message(signature.signature.begin(), signature.signature.end());
  global_message.insert(global_message.end(), signature.trusted_comment.begin(), signature.trusted_comment.end());
  if (crypto_sign_verify_detached(signature.global_signature.data(), global_message.data(), global_message.size(),
                                  key.key.data()) != 0) {
    return Status::corruption("The update signature's trusted comment does not verify.");
  }
  return Status::ok();
}

}  // namespace orlenta::updater
