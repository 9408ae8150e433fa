/*
 * Computes a SHA-256 digest with OpenSSL's one-shot EVP_Digest and renders a digest as lower-case
 * hexadecimal.
 */
#include "content/pack/sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace orlenta::content {

Digest sha256(std::span<const std::byte> bytes) {
  Digest digest{};
  unsigned int length = 0;
  // Throws if EVP_Digest fails or reports a length other than the 32 bytes of a Digest.
  if (EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(digest.data()), &length,
                 EVP_sha256(), nullptr) != 1 ||
      length != digest.size()) {
    throw std::runtime_error("SHA-256 is unavailable in this OpenSSL");
  }
  return digest;
}

std::string to_hex(const Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(digest.size() * 2);
  // Each byte gives its high nibble first, then its low nibble; for example 0xA7 becomes "a7".
  for (std::byte b : digest) {
    hex.push_back(kDigits[std::to_integer<unsigned>(b) >> 4]);
    hex.push_back(kDigits[std::to_integer<unsigned>(b) & 0xf]);
  }
  return hex;
}

}  // namespace orlenta::content
