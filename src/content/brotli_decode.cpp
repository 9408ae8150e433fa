/*
 * This file decompresses one Brotli blob in a single streaming call into a buffer sized to the
 * expected raw length. It succeeds only if the stream ends exactly when both the input and that
 * buffer are used up.
 */
#include "content/brotli_decode.h"

#include <brotli/decode.h>

#include <cstdint>
#include <memory>

namespace orlenta::content {

Result<std::string> brotli_decode(std::span<const std::byte> blob, std::size_t raw_length) {
  // The buffer is preallocated, so the decoder can never write past raw_length. A stream that
  // wants more room does not report success and is treated as corruption.
  std::string out(raw_length, '\0');
  // The decoder is freed on every return path.
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
  if (!decoder) return Status::io_error("out of memory creating the Brotli decoder");

  std::size_t available_in = blob.size();
  auto next_in = reinterpret_cast<const std::uint8_t*>(blob.data());
  std::size_t available_out = out.size();
  auto next_out = reinterpret_cast<std::uint8_t*>(out.data());
  // All input is given in one call; total_out is not requested.
  const BrotliDecoderResult result = BrotliDecoderDecompressStream(
      decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
  // Trailing bytes, a short stream or a longer one are all corruption.
  if (result != BROTLI_DECODER_RESULT_SUCCESS || available_in != 0 || available_out != 0) {
    return Status::corruption("corrupt Brotli stream");
  }
  return out;
}

}  // namespace orlenta::content
