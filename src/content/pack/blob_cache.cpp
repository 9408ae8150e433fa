/*
 * Locates, reads and writes cached compressed blobs on disk. file_for turns the raw bytes' SHA-256
 * and a codec name into a path under the cache directory. get reads that file, decodes it with the
 * codec and hands it back only if the decoded bytes hash to the expected digest. put writes it by
 * replacing the file without flushing. With no directory, get always misses and put does nothing.
 */
#include "content/pack/blob_cache.h"

#include <cstdlib>
#include <system_error>

#include "content/table/brotli_decode.h"
#include "content/pack/file_io.h"

namespace orlenta::content {
namespace fs = std::filesystem;

std::optional<fs::path> BlobCache::default_dir() {
  // Only an absolute value is used; a relative or empty XDG_CACHE_HOME falls through to HOME.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && *xdg == '/') {
    return fs::path(xdg) / "orlenta-pack";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
    return fs::path(home) / ".cache" / "orlenta-pack";
  }
  return std::nullopt;
}

BlobCodec brotli_codec(BrotliParams params) {
  // The name carries both settings, so blobs made with other settings sit in other files and never
  // match; quality 11 and window 24 give "q11-w24.br".
  return {"q" + std::to_string(params.quality) + "-w" + std::to_string(params.window_bits) + ".br",
          [](std::span<const std::byte> blob, std::size_t raw_length) { return brotli_decode(blob, raw_length); }};
}

fs::path BlobCache::file_for(const Digest& raw_sha256, const BlobCodec& codec) const {
  const std::string hex = to_hex(raw_sha256);
  // The first two hex digits form a subdirectory: a digest "ab12…" with codec "q1-w16.br" gives
  // dir/ab/ab12…-q1-w16.br.
  return *dir_ / hex.substr(0, 2) / (hex + "-" + codec.name);
}

std::optional<std::string> BlobCache::get(const Digest& raw_sha256, std::size_t raw_length,
                                          const BlobCodec& codec) const {
  if (!dir_) return std::nullopt;
  Result<std::string> blob = read_file(file_for(raw_sha256, codec));
  if (!blob.ok()) return std::nullopt;  // absent (or unreadable): compress afresh
  Result<std::string> raw = codec.decode(std::as_bytes(std::span(*blob)), raw_length);
  // A blob that fails to decode, or decodes to bytes with another digest, counts as a miss like an
  // absent file.
  if (!raw.ok() || sha256(std::as_bytes(std::span(*raw))) != raw_sha256) return std::nullopt;
  // Returns the compressed blob as stored, not the decoded raw bytes.
  return std::move(blob).value();
}

Status BlobCache::put(const Digest& raw_sha256, const BlobCodec& codec, const std::string& blob) const {
  if (!dir_) return Status::ok();
  const fs::path file = file_for(raw_sha256, codec);
  std::error_code error;
  // Creates the two-digit subdirectory on first use; it already existing is not an error.
  fs::create_directories(file.parent_path(), error);
  if (error) return Status::io_error(file.parent_path().string() + ": " + error.message());
  // Unflushed: get() checks every blob it reads, so one lost in a crash is only recompressed.
  if (auto failed = files::replace_file(file, std::as_bytes(std::span(blob)), 0644, files::Durability::unflushed)) {
    return file_error(*failed);
  }
  return Status::ok();
}

}  // namespace orlenta::content
