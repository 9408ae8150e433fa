/*
 * Runs the whole pack. It collects source files, reads each once in parallel for its digest and
 * size, and builds the manifest from the data files' digests. Every path, the manifest included,
 * then gets an entry pointing at one blob per distinct digest and Brotli setting. Blobs come from
 * the cache or are compressed in parallel, largest first. The table is then built from entries and
 * blobs, and write_outputs stages and swaps in only the outputs that differ from disk. A source is
 * read again for compression, and that read is checked against the first digest.
 */
#include "content/pack/packer.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <optional>
#include <system_error>

#include "content/pack/blob_cache.h"
#include "content/pack/brotli_encode.h"
#include "content/pack/build_manifest.h"
#include "content/pack/file_io.h"
#include "content/table/file_kind.h"
#include "content/table/format.h"
#include "content/pack/parallel.h"
#include "content/pack/sha256.h"
#include "content/pack/source_tree.h"
#include "content/pack/table_writer.h"

namespace orlenta::content {
namespace fs = std::filesystem;
namespace {

struct Scanned {
  Digest sha256{};
  std::uint64_t raw_length = 0;
};

std::span<const std::byte> bytes_of(const std::string& s) { return std::as_bytes(std::span(s)); }

// Reads every source once for its digest and size.
Status scan(const std::vector<SourceFile>& sources, unsigned threads, std::vector<Scanned>& out) {
  // Sized up front so each worker writes only its own index and needs no lock.
  out.resize(sources.size());
  return parallel_for(sources.size(), threads, [&](std::size_t i) -> Status {
    Result<std::string> bytes = read_file(sources[i].file);
    if (!bytes.ok()) return bytes.status();
    // Oversized files are rejected before hashing; the limit comes from the table format.
    if (bytes->size() > format::kRawLengthLimit) {
      return Status::invalid_argument(sources[i].file.string() + ": larger than " +
                                      std::to_string(format::kRawLengthLimit >> 20) + " MiB");
    }
    out[i] = {sha256(bytes_of(*bytes)), bytes->size()};
    return Status::ok();
  }, [&](std::size_t i) { return sources[i].file.string(); });
}

struct BlobJob {
  std::size_t source;  // first source with these bytes, or npos for the manifest
  Digest sha256;
  std::uint64_t raw_length;
  BrotliParams params;
};

// Writes the outputs that changed; returns whether the table did. Both are staged (written and
// flushed) before either is put in place, and a changed manifest is removed before a new table
// lands, so a failure part way leaves the old pair, or a new table without a manifest beside it,
// never a new table beside the old manifest.
Result<bool> write_outputs(const fs::path& out_dir, std::string_view table, std::string_view manifest) {
  std::error_code error;
  fs::create_directories(out_dir, error);
  if (error) return Status::io_error(out_dir.string() + ": " + error.message());
  const fs::path table_path = out_dir / std::string(kTableFileName);
  const fs::path manifest_path = out_dir / std::string(kManifestFileName);
  // holds_bytes is false for a missing file, so a first run writes both outputs.
  const bool table_changed = !holds_bytes(table_path, table);
  const bool manifest_changed = !holds_bytes(manifest_path, manifest);

  std::optional<files::StagedFile> staged_table, staged_manifest;
  auto stage = [](const fs::path& path, std::string_view bytes, std::optional<files::StagedFile>& staged) {
    auto written = files::StagedFile::write(path, std::as_bytes(std::span(bytes)), 0644);
    if (auto* failed = std::get_if<files::FileFailure>(&written)) return file_error(*failed);
    staged.emplace(std::move(std::get<files::StagedFile>(written)));
    return Status::ok();
  };
  // Both files are staged before any old file is touched, so a failure while writing leaves the
  // outputs as they were.
  if (table_changed) {
    if (Status s = stage(table_path, table, staged_table); !s.is_ok()) return s;
  }
  if (manifest_changed) {
    if (Status s = stage(manifest_path, manifest, staged_manifest); !s.is_ok()) return s;
  }
  if (staged_manifest) {
    if (auto failed = files::remove_file(manifest_path)) return file_error(*failed);
  }
  if (staged_table) {
    if (auto failed = staged_table->commit()) return file_error(*failed);
  }
  if (staged_manifest) {
    if (auto failed = staged_manifest->commit()) return file_error(*failed);
  }
  // Reports only the table; a change to the manifest alone leaves this false.
  return table_changed;
}

}  // namespace

Result<PackReport> pack(const PackOptions& options) {
  // A thread count of 0 is raised to 1.
  const unsigned threads = std::max(1u, options.threads);
  Result<std::vector<SourceFile>> collected =
      collect_sources(options.content_dir, options.interface_dir, options.built_content_dir);
  if (!collected.ok()) return collected.status();
  const std::vector<SourceFile>& sources = *collected;
  // The manifest is added under kBuildManifestKey itself, so a source with that key would give two
  // entries one path.
  for (const SourceFile& source : sources) {
    if (source.key == kBuildManifestKey) {
      return Status::invalid_argument("duplicate path " + source.key + ": " +
                                      source.file.string() + " and the build manifest");
    }
  }

  std::vector<Scanned> scanned;
  if (Status s = scan(sources, threads, scanned); !s.is_ok()) return s;

  std::vector<DataFileDigest> data_digests;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    // Only data sources go in the manifest, in the sources' order, which build_manifest expects
    // sorted by key.
    if (sources[i].is_data) data_digests.push_back({sources[i].key, to_hex(scanned[i].sha256)});
  }
  Result<std::string> manifest = build_manifest(options.content_dir, data_digests);
  if (!manifest.ok()) return manifest.status();

  // One blob per distinct content and setting, numbered in path order.
  std::vector<TableEntry> entries;
  std::vector<BlobJob> jobs;
  // The key pairs the digest with quality times 100 plus window bits: quality 11 with window 22
  // gives 1122, and quality 1 with 22 gives 122. Identical bytes under different settings
  // therefore get separate blobs.
  std::map<std::pair<Digest, int>, std::uint32_t> blob_of;
  auto add_entry = [&](std::string key, std::size_t source, const Digest& digest,
                       std::uint64_t raw_length) {
    const FileKind kind = kind_from_path(key);
    const BrotliParams params = brotli_params_for(kind, raw_length);
    const auto [it, inserted] = blob_of.try_emplace(
        {digest, params.quality * 100 + params.window_bits}, static_cast<std::uint32_t>(jobs.size()));
    // Only the first source with given bytes becomes a job; later duplicates add just an entry.
    if (inserted) jobs.push_back({source, digest, raw_length, params});
    entries.push_back({std::move(key), kind, static_cast<std::uint32_t>(raw_length), digest, it->second});
  };
  const Digest manifest_digest = sha256(bytes_of(*manifest));
  bool manifest_added = false;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    // The manifest entry goes where its key falls among the sorted source keys, keeping entries in
    // key order; "/corpus/..." keys sort before it.
    if (!manifest_added && sources[i].key > kBuildManifestKey) {
      add_entry(std::string(kBuildManifestKey), std::string::npos, manifest_digest, manifest->size());
      manifest_added = true;
    }
    add_entry(sources[i].key, i, scanned[i].sha256, scanned[i].raw_length);
  }
  // When every source key sorts before it, or there are no sources, the manifest entry comes last.
  if (!manifest_added) {
    add_entry(std::string(kBuildManifestKey), std::string::npos, manifest_digest, manifest->size());
  }

  // Largest first, so the two workers finish together.
  std::vector<std::size_t> order(jobs.size());
  std::iota(order.begin(), order.end(), 0);
  // Ties keep blob order, so the job order is the same on every run.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return jobs[a].raw_length > jobs[b].raw_length;
  });
  const BlobCache cache(options.cache_dir);
  std::vector<std::string> blobs(jobs.size());
  // Workers run concurrently, so the count and the warn-once flag are atomic.
  std::atomic<std::size_t> compressed{0};
  std::atomic<bool> cache_warned{false};
  Status blob_status = parallel_for(order.size(), threads, [&](std::size_t k) -> Status {
    const BlobJob& job = jobs[order[k]];
    const BlobCodec codec = brotli_codec(job.params);
    if (auto cached = cache.get(job.sha256, job.raw_length, codec)) {
      // Results are stored by blob index, not by position k, so the table does not depend on which
      // worker finishes first.
      blobs[order[k]] = std::move(*cached);
      return Status::ok();
    }
    std::string raw;
    if (job.source == std::string::npos) {
      // The manifest has no source file and is compressed from memory.
      raw = *manifest;
    } else {
      Result<std::string> read = read_file(sources[job.source].file);
      if (!read.ok()) return read.status();
      raw = std::move(read).value();
      // This second read must match the scanned digest, since the entries and manifest already
      // record the first.
      if (sha256(bytes_of(raw)) != job.sha256) {
        return Status::io_error(sources[job.source].file.string() + ": changed while packing");
      }
    }
    blobs[order[k]] = brotli_encode(bytes_of(raw), job.params);
    ++compressed;
    // A failed cache write does not fail the pack.
    if (Status s = cache.put(job.sha256, codec, blobs[order[k]]); !s.is_ok()) {
      // The table is still right without the cache; say so once and go on.
      if (!cache_warned.exchange(true)) {
        std::fprintf(stderr, "orlenta-pack: blob cache not written: %s\n", s.message().c_str());
      }
    }
    return Status::ok();
  }, [&](std::size_t k) {
    const BlobJob& job = jobs[order[k]];
    return job.source == std::string::npos ? std::string(kBuildManifestKey) : sources[job.source].file.string();
  });
  // Any failed job ends the pack before the table is built, so no output is written.
  if (!blob_status.is_ok()) return blob_status;

  const std::string table = write_table(entries, blobs);

  Result<bool> table_written = write_outputs(options.out_dir, table, *manifest);
  if (!table_written.ok()) return table_written.status();

  PackReport report;
  report.files = entries.size();
  report.blobs = jobs.size();
  report.compressed = compressed;
  // raw_bytes counts every entry, duplicates and the manifest included, while table_bytes is the
  // size of the packed table.
  for (const TableEntry& entry : entries) report.raw_bytes += entry.raw_length;
  report.table_bytes = table.size();
  report.table_written = *table_written;
  return report;
}

}  // namespace orlenta::content
