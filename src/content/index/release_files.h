// The files of the library search release, made in memory from the collections read from a tree:
// per collection its collection file <key>.bin, 32 posting shards terms/<key>-<b>.bin and its
// excerpt shards text/<name>.bin (gzip-compressed JSON, the streams kept in the blob cache), then
// manifest.json listing every other file's digest, the counts, the inputs and the implementation.
// Deterministic: the same sources give the same bytes whatever the number of threads.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "content/index/collection_sources.h"
#include "content/pack/blob_cache.h"
#include "content/table/status.h"

namespace orlenta::content::search {

inline constexpr std::string_view kManifestName = "manifest.json";

using DigestMap = std::map<std::string, std::string>;  // path -> SHA-256 hex

struct ReleaseFile {
  std::string path;   // below the release folder: "kd.bin", "terms/kd-0.bin", "manifest.json"
  std::string bytes;  // as stored
};

struct CollectionCounts {
  std::size_t documents = 0;
  std::size_t blocks = 0;
};

struct BuiltRelease {
  std::vector<ReleaseFile> files;  // manifest.json last
  std::array<CollectionCounts, kCollectionCount> counts{};
  std::size_t compressed = 0;  // gzip streams made in this run; the others came from the cache
};

Result<BuiltRelease> build_release_files(const TreeSources& sources, const DigestMap& implementation,
                                         unsigned threads, const BlobCache& cache);

}  // namespace orlenta::content::search
