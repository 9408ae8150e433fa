/*
 * Chooses Brotli quality and window size per file, and runs one-shot Brotli compression.
 * brotli_params_for gives quality 1 to the kinds is_precompressed lists and 11 to the rest, with a
 * window sized to the file. brotli_encode allocates the encoder's worst-case bound, compresses
 * into it and shrinks the string to the bytes written.
 */
#include "content/pack/brotli_encode.h"

#include <brotli/encode.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace orlenta::content {
namespace {

constexpr int kTextQuality = 11;
constexpr int kPrecompressedQuality = 1;

bool is_precompressed(FileKind kind) {
  switch (kind) {
    case FileKind::png:
    case FileKind::jpg:
    case FileKind::woff2:
    case FileKind::woff:
    case FileKind::webp:
    case FileKind::bin:
      return true;
    default:
      return false;
  }
}

}  // namespace

BrotliParams brotli_params_for(FileKind kind, std::size_t raw_length) {
  // The smallest window that holds the whole file keeps the decoder's ring buffer small.
  const int needed = std::bit_width(std::max<std::size_t>(raw_length, 1));
  // A 3000-byte file has bit_width 12 and keeps it. A 100-byte file gives 7, raised to the library
  // minimum. An empty file counts as 1 byte. Anything above the maximum window is capped.
  const int window_bits = std::clamp(needed, BROTLI_MIN_WINDOW_BITS, BROTLI_MAX_WINDOW_BITS);
  return {is_precompressed(kind) ? kPrecompressedQuality : kTextQuality, window_bits};
}

std::string brotli_encode(std::span<const std::byte> raw, BrotliParams params) {
  std::string out(BrotliEncoderMaxCompressedSize(raw.size()), '\0');
  if (out.empty()) out.resize(16);  // the bound is 0 only on overflow or for tiny inputs
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(params.quality, params.window_bits, BROTLI_MODE_GENERIC, raw.size(),
                             reinterpret_cast<const std::uint8_t*>(raw.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    // Failure throws rather than returning a Status; pack_main catches it as a std::exception.
    throw std::runtime_error("Brotli compression failed");
  }
  // size now holds the number of bytes the encoder actually wrote.
  out.resize(size);
  return out;
}

}  // namespace orlenta::content
