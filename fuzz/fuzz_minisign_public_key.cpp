// libFuzzer target: the minisign public key parsers, as a key file and as the Base64 build setting.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/updater/minisign.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orlenta::updater;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto from_file = parse_public_key_file(text);
  const auto from_setting = parse_public_key_setting(text);
  if (from_file.ok()) (void)key_id_hex(from_file->key_id);
  if (from_setting.ok()) (void)key_id_hex(from_setting->key_id);
  return 0;
}
