// libFuzzer target: open an arbitrary table, look a path up in it and serve the path.
// Input: u16 path length (little-endian), the path, then the table bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "content/serve.h"
#include "content/table.h"

namespace {

// Decoding allocates the stored raw length; a forged length would only measure the allocator.
constexpr std::uint32_t kMaxDecodedLength = 1 << 20;
constexpr std::size_t kMaxEntriesChecked = 4096;

bool lengths_are_modest(const orlenta::content::Table& table) {
  if (table.size() > kMaxEntriesChecked) return false;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto entry = table.entry(i);
    if (entry && entry->raw_length > kMaxDecodedLength) return false;
  }
  return true;
}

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
    if (const auto entry = table->entry(i)) (void)table->find(entry->path);
  }
  if (lengths_are_modest(*table)) {
    const auto response = orlenta::content::serve(*table, path);
    if (response.status == 200 && response.content_type.empty()) __builtin_trap();
  }
  return 0;
}
