// Compressed blobs kept between builds, keyed by the SHA-256 of the raw bytes and the codec (its
// kind and settings), so a re-pack recompresses only what changed. A cached blob is decoded and its
// digest checked before it is used; a bad one is replaced. Safe for several packers at once (files
// are written to a temporary name and renamed).
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "content/pack/brotli_encode.h"
#include "content/pack/sha256.h"
#include "content/table/status.h"

namespace orlenta::content {

// One way of compressing: `name` (file-name safe) tells its blobs apart from other codecs' and
// settings'; `decode` gives back the raw bytes of a blob, which get() checks against the digest.
struct BlobCodec {
  std::string name;
  std::function<Result<std::string>(std::span<const std::byte> blob, std::size_t raw_length)> decode;
};

// The packer's Brotli streams with these settings ("q11-w24.br").
BlobCodec brotli_codec(BrotliParams params);

class BlobCache {
 public:
  // $XDG_CACHE_HOME/orlenta-pack, else $HOME/.cache/orlenta-pack; nullopt when neither is set.
  static std::optional<std::filesystem::path> default_dir();

  // An empty directory disables the cache.
  explicit BlobCache(std::optional<std::filesystem::path> dir) : dir_(std::move(dir)) {}

  // The cached blob for these raw bytes, if present and verified.
  std::optional<std::string> get(const Digest& raw_sha256, std::size_t raw_length,
                                 const BlobCodec& codec) const;

  Status put(const Digest& raw_sha256, const BlobCodec& codec, const std::string& blob) const;

  bool enabled() const { return dir_.has_value(); }

 private:
  std::filesystem::path file_for(const Digest& raw_sha256, const BlobCodec& codec) const;

  std::optional<std::filesystem::path> dir_;
};

}  // namespace orlenta::content
