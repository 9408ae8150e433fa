/*
 * Turns each collection's documents into release files and adds a manifest. For each collection,
 * collection_files builds the inverted index and writes a collection file, one posting shard per
 * term bucket and one excerpt file per distinct document shard path. build_release_files then
 * replaces each file's raw bytes with gzip bytes, taken from the blob cache under the SHA-256 of
 * the raw bytes, or compressed and then stored in the cache. The manifest comes last and stays
 * uncompressed. It lists the hash of each file's stored bytes, the counts per collection, the
 * inputs and the implementation digests.
 */
#include "content/index/release_files.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <numeric>

#include <nlohmann/json.hpp>

#include "content/index/gzip.h"
#include "content/index/inverted_index.h"
#include "content/pack/parallel.h"
#include "content/pack/sha256.h"

namespace orlenta::content::search {
namespace {

using nlohmann::json;

constexpr int kSchemaVersion = 1;

// For key "kd" and bucket 3 the path is "terms/kd-3.bin".
std::string posting_shard_path(std::string_view key, std::size_t bucket) {
  return "terms/" + std::string(key) + "-" + std::to_string(bucket) + ".bin";
}

std::string collection_file(std::string_view key, const std::vector<SearchDocument>& documents,
                            const InvertedIndex& index) {
  json entries = json::array();
  for (const SearchDocument& document : documents) {
    entries.push_back({{"id", document.id},
                       {"title", document.title},
                       {"author", document.author},
                       {"release", document.release},
                       {"book", document.book},
                       {"sourceUrl", document.source_url},
                       {"shard", document.shard},
                       {"notice", document.notice},
                       {"collection", key},
                       {"blocks", document.blocks.size()}});
  }
  json shards = json::array();
  for (std::size_t b = 0; b < kBucketCount; ++b) shards.push_back(posting_shard_path(key, b));
  // "blocks" serialises each (document, block) pair as a two-element array. "postings" is left
  // empty, because the postings are stored in the shards listed under "postingShards".
  return json{{"schemaVersion", kSchemaVersion},
              {"releaseId", kReleaseId},
              {"collection", key},
              {"documents", std::move(entries)},
              {"blocks", index.blocks},
              {"postings", json::object()},
              {"postingShards", std::move(shards)}}
      .dump();
}

std::string posting_shard(std::string_view key, std::size_t bucket, const std::map<std::string, std::vector<Posting>>& terms) {
  json postings = json::object();
  // Terms come from a std::map, so they are written in sorted order.
  for (const auto& [term, list] : terms) postings[term] = encode_postings(list);
  return json{{"schemaVersion", kSchemaVersion},
              {"releaseId", kReleaseId},
              {"collection", key},
              {"bucket", bucket},
              {"postings", std::move(postings)}}
      .dump();
}

std::string excerpt_shard(const std::vector<const SearchDocument*>& documents) {
  json by_id = json::object();
  for (const SearchDocument* document : documents) {
    json blocks = json::array();
    for (const Block& block : document->blocks) {
      json entry{{"text", block.text}};
      // "markdown" is written only for blocks that have it.
      if (block.markdown) entry["markdown"] = *block.markdown;
      blocks.push_back(std::move(entry));
    }
    by_id[document->id] = std::move(blocks);
  }
  return json{{"schemaVersion", kSchemaVersion}, {"releaseId", kReleaseId}, {"documents", std::move(by_id)}}.dump();
}

// The raw (uncompressed) files of one collection.
Result<std::vector<ReleaseFile>> collection_files(std::string_view key, const std::vector<SearchDocument>& documents,
                                                  unsigned threads) {
  Result<InvertedIndex> index = build_inverted_index(documents, threads);
  if (!index.ok()) return index.status();
  // Layout: the collection file first, then the posting shards by bucket, then the excerpt shards
  // in path order from the std::map.
  std::vector<ReleaseFile> files(1 + kBucketCount);
  files[0] = {std::string(key) + ".bin", collection_file(key, documents, *index)};
  const Status status = parallel_for(kBucketCount, threads, [&](std::size_t b) {
    files[1 + b] = {posting_shard_path(key, b), posting_shard(key, b, index->buckets[b])};
    return Status::ok();
  }, [&](std::size_t b) { return posting_shard_path(key, b); });
  if (!status.is_ok()) return status;

  std::map<std::string, std::vector<const SearchDocument*>> shards;
  // The pointers point into documents, which outlives this function's use of them.
  for (const SearchDocument& document : documents) shards[document.shard].push_back(&document);
  for (const auto& [path, members] : shards) files.push_back({path, excerpt_shard(members)});
  return files;
}

}  // namespace

Result<BuiltRelease> build_release_files(const TreeSources& sources, const DigestMap& implementation,
                                         unsigned threads, const BlobCache& cache) {
  BuiltRelease release;
  // Atomic because the compression workers update them at the same time.
  std::atomic<std::size_t> compressed{0};
  std::atomic<bool> cache_warned{false};
  const BlobCodec codec = gzip_codec();
  for (std::size_t c = 0; c < kCollectionCount; ++c) {
    const std::vector<SearchDocument>& documents = sources.collections[c];
    release.counts[c].documents = documents.size();
    for (const SearchDocument& document : documents) release.counts[c].blocks += document.blocks.size();

    Result<std::vector<ReleaseFile>> files = collection_files(kCollectionKeys[c], documents, threads);
    if (!files.ok()) return files.status();
    // Largest first, so the workers finish together.
    std::vector<std::size_t> order(files->size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return (*files)[a].bytes.size() > (*files)[b].bytes.size(); });
    const Status status = parallel_for(order.size(), threads, [&](std::size_t k) {
      std::string& bytes = (*files)[order[k]].bytes;
      const std::span<const std::byte> raw = std::as_bytes(std::span(bytes));
      const Digest digest = sha256(raw);
      // The cache is keyed by the raw bytes' digest and length together with the codec.
      std::optional<std::string> stored = cache.get(digest, raw.size(), codec);
      if (!stored) {
        stored = gzip_encode(raw);
        ++compressed;
        // A failed cache write does not fail the build; exchange makes sure only the first failure
        // prints a warning.
        if (Status s = cache.put(digest, codec, *stored); !s.is_ok() && !cache_warned.exchange(true)) {
          // The release is still right without the cache; say so once and go on.
          std::fprintf(stderr, "orlenta-index: blob cache not written: %s\n", s.message().c_str());
        }
      }
      // The file's bytes are replaced in place by the gzip stream.
      bytes = std::move(*stored);
      return Status::ok();
    }, [&](std::size_t k) { return (*files)[order[k]].path; });
    if (!status.is_ok()) return status;
    for (ReleaseFile& file : *files) release.files.push_back(std::move(file));
  }

  json manifest{{"schemaVersion", kSchemaVersion}, {"releaseId", kReleaseId}};
  json& listed = manifest["files"] = json::object();
  for (const ReleaseFile& file : release.files) {
    // The hash is of the compressed bytes, because they have already replaced the raw ones.
    listed[file.path] = to_hex(sha256(std::as_bytes(std::span(file.bytes))));
  }
  json& counts = manifest["counts"] = json::object();
  for (std::size_t c = 0; c < kCollectionCount; ++c) {
    counts[std::string(kCollectionKeys[c])] = {{"documents", release.counts[c].documents},
                                               {"blocks", release.counts[c].blocks}};
  }
  manifest["inputs"] = sources.inputs;
  manifest["implementation"] = implementation;
  // Indented, with a final newline, and added after the hashes are taken, so the manifest does not
  // list itself.
  release.files.push_back({std::string(kManifestName), manifest.dump(2) + "\n"});
  release.compressed = compressed;
  return release;
}

}  // namespace orlenta::content::search
