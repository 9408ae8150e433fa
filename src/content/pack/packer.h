// orlenta-pack's work: packs a content tree and the built interface into OUT_DIR/orlenta.orlpack
// and writes the build manifest to OUT_DIR/desktop-content.json (it is packed as well).
// Deterministic: the same inputs give a byte-identical table. Uses `threads` workers. Outputs are
// replaced atomically and only when their bytes change; on failure nothing is left half-written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "content/table/status.h"

namespace orlenta::content {

inline constexpr std::string_view kTableFileName = "orlenta.orlpack";
inline constexpr std::string_view kManifestFileName = "desktop-content.json";

struct PackOptions {
  std::filesystem::path content_dir;
  std::filesystem::path interface_dir;
  std::filesystem::path out_dir;
  std::optional<std::filesystem::path> cache_dir;  // nullopt: no blob cache
  unsigned threads = 2;
  // Content built from the tree (orlenta-index's output), packed as data beside it.
  std::optional<std::filesystem::path> built_content_dir = std::nullopt;
};

struct PackReport {
  std::size_t files = 0;
  std::size_t blobs = 0;        // distinct contents
  std::size_t compressed = 0;   // blobs compressed in this run (the rest came from the cache)
  std::uint64_t raw_bytes = 0;
  std::uint64_t table_bytes = 0;
  bool table_written = false;   // false when the table on disk already held these bytes
};

Result<PackReport> pack(const PackOptions& options);

}  // namespace orlenta::content
