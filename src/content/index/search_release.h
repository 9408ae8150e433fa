// orlenta-index's work: builds the library search release from a content tree into
// OUT_DIR/library/search/library-search-2026-11-08-v11/.
// - A tree that holds the release itself keeps it: nothing is built (and an earlier build of ours in
//   OUT_DIR is removed, so the table never gets two copies).
// - When the manifest in OUT_DIR lists the same inputs and implementation and its files are intact,
//   nothing is written.
// - Otherwise the whole release is written beside the old one and swapped in by one rename; a failure
//   (a malformed source, with its path and reason) leaves OUT_DIR as it was.
// Deterministic; uses `threads` workers.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "content/index/release_files.h"
#include "content/table/status.h"

namespace orlenta::content::search {

struct IndexOptions {
  std::filesystem::path content_dir;
  std::filesystem::path out_dir;
  std::optional<std::filesystem::path> cache_dir;  // nullopt: no blob cache
  unsigned threads = 2;
};

enum class IndexOutcome { written, unchanged, kept_tree_release };

struct IndexReport {
  IndexOutcome outcome = IndexOutcome::written;
  std::size_t files = 0;  // of the release, manifest included
  std::size_t documents = 0;
  std::size_t blocks = 0;
  std::size_t compressed = 0;
};

// SHA-256 of each source file of this tool, by its path in the repository (compiled in).
DigestMap implementation_digests();

Result<IndexReport> build_search_release(const IndexOptions& options);

}  // namespace orlenta::content::search
