// Brotli (RFC 7932) decoding of one stored blob whose decompressed size is known.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "content/table/status.h"

namespace orlenta::content {

// Fails unless the stream decodes to exactly `raw_length` bytes. The output grows as the stream
// yields bytes, so a short stream claiming a large length allocates little.
Result<std::string> brotli_decode(std::span<const std::byte> blob, std::size_t raw_length);

}  // namespace orlenta::content
