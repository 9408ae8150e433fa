// libFuzzer target: the minisign signature parser (text or Base64 form), the version read from a
// trusted comment, and verification of whatever parses against a fixed key and message.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "host/updater/minisign.h"

namespace {

orlenta::updater::PublicKey fixed_key() {
  orlenta::updater::PublicKey key;
  for (std::size_t i = 0; i < key.key.size(); ++i) key.key[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orlenta::updater;
  const auto signature = parse_signature(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!signature.ok()) return 0;
  (void)signed_version(*signature);
  static const PublicKey key = fixed_key();
  const std::uint8_t message[] = {'o', 'r', 'l', 'e', 'n', 't', 'a'};
  // A forged signature over a fixed key never verifies.
  if (verify(key, *signature, std::span(message)).is_ok()) __builtin_trap();
  return 0;
}
