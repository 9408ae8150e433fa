// libFuzzer target: the update manifest parser on bytes as they come from the network.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/updater/manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto manifest =
      orlenta::updater::parse_manifest(std::string_view(reinterpret_cast<const char*>(data), size));
  if (manifest.ok()) {
    if (manifest->version_text.empty()) __builtin_trap();
    for (const auto& [target, entry] : manifest->platforms) (void)entry.url.size();
  } else if (manifest.status().message().empty()) {
    __builtin_trap();
  }
  return 0;
}
