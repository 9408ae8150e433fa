// gzip (RFC 1952) by zlib at a fixed level, with no name and mtime 0 in the header, so the same
// bytes always compress to the same stream; and its inverse, bounded by the expected length.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "content/pack/blob_cache.h"
#include "content/table/status.h"

namespace orlenta::content::search {

inline constexpr int kGzipLevel = 9;

std::string gzip_encode(std::span<const std::byte> raw);

// Fails (corruption) unless `blob` is one whole gzip stream of exactly `raw_length` bytes.
Result<std::string> gzip_decode(std::span<const std::byte> blob, std::size_t raw_length);

// The blob cache's codec for these streams ("gzip9.gz").
BlobCodec gzip_codec();

}  // namespace orlenta::content::search
