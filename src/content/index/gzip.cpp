/*
 * Wraps zlib's one-shot deflate and inflate around whole buffers with a gzip wrapper, and offers
 * decoding as the blob cache's codec. Encoding allocates deflateBound bytes and finishes in a
 * single deflate call. Decoding allocates one byte more than the expected length and accepts only
 * a stream that ends exactly at that length and uses up all its input. The codec name includes the
 * level, so a different level gives a different codec name.
 */
#include "content/index/gzip.h"

#include <zlib.h>

#include <stdexcept>

namespace orlenta::content::search {
namespace {

// In zlib, adding 16 to the window bits selects the gzip wrapper instead of the zlib one.
constexpr int kGzipWindow = 15 + 16;  // 2^15 window, gzip wrapper
constexpr int kMemoryLevel = 8;

}  // namespace

std::string gzip_encode(std::span<const std::byte> raw) {
  z_stream stream{};
  if (deflateInit2(&stream, kGzipLevel, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("zlib: deflateInit2 failed");
  }
  // deflateBound is an upper bound for this stream, so one Z_FINISH call has room to reach
  // Z_STREAM_END.
  std::string out(deflateBound(&stream, raw.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<std::byte*>(raw.data()));
  stream.avail_in = static_cast<uInt>(raw.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  // The stream is released before the result is checked, so it is freed on the failure path too.
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("zlib: deflate did not finish");
  out.resize(stream.total_out);
  return out;
}

Result<std::string> gzip_decode(std::span<const std::byte> blob, std::size_t raw_length) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) return Status::corruption("gzip: inflateInit2 failed");
  std::string out(raw_length + 1, '\0');  // one spare byte shows a stream that is too long
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<std::byte*>(blob.data()));
  stream.avail_in = static_cast<uInt>(blob.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&stream, Z_FINISH);
  const std::size_t produced = stream.total_out;
  // For raw_length 100 the buffer holds 101 bytes. A stream that inflates to 101 bytes fails the
  // length test, and a valid 100-byte stream followed by extra bytes leaves avail_in above zero
  // and fails as not whole.
  const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  if (!whole || produced != raw_length) return Status::corruption("gzip: not a stream of the expected length");
  out.resize(produced);
  return out;
}

BlobCodec gzip_codec() {
  // With kGzipLevel 9 the name is "gzip9.gz".
  return {"gzip" + std::to_string(kGzipLevel) + ".gz",
          [](std::span<const std::byte> blob, std::size_t raw_length) { return gzip_decode(blob, raw_length); }};
}

}  // namespace orlenta::content::search
