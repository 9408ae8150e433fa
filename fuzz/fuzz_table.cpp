// libFuzzer target: open an arbitrary table, look a path up in it and serve the path.
// Input: u16 path length (little-endian), the path, then the table bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "content/table/serve.h"
#include "content/table/table.h"

namespace {

// Listing every entry of a forged count would only measure the loop.
constexpr std::size_t kMaxEntriesChecked = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  std::uint16_t path_length;
  std::memcpy(&path_length, data, sizeof path_length);
  if (size - 2 < path_length) return 0;
  const std::string_view path(reinterpret_cast<const char*>(data + 2), path_length);
  const auto bytes = std::as_bytes(std::span(data + 2 + path_length, size - 2 - path_length));

  const auto table = orlenta::content::Table::open(bytes);
  if (!table.ok()) return 0;
  const auto found = table->find(path);
  if (found && found->path != path) __builtin_trap();
  for (std::size_t i = 0; i < table->size() && i < kMaxEntriesChecked; ++i) {
    if (const auto entry = table->entry(i)) {
      if (entry->raw_length > table->max_raw_length()) __builtin_trap();
      (void)table->find(entry->path);
    }
  }
  const auto response = orlenta::content::serve(*table, path);
  if (response.status == 200 && response.content_type.empty()) __builtin_trap();
  return 0;
}
