// Brotli compression settings per file kind, and the compression itself.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "content/table/file_kind.h"

namespace orlenta::content {

struct BrotliParams {
  int quality;
  int window_bits;  // within RFC 7932's 10..24
  bool operator==(const BrotliParams&) const = default;
};

// Text gets the best compression; files that are already compressed (images, fonts, gzip) gain
// almost nothing from it and take far longer, so they get a fast setting.
BrotliParams brotli_params_for(FileKind kind, std::size_t raw_length);

std::string brotli_encode(std::span<const std::byte> raw, BrotliParams params);

}  // namespace orlenta::content
