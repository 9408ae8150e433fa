/*
 * Decodes one Brotli stream into a string of a known size. It grows the output buffer step by step
 * as the decoder asks for room, and accepts the result only if the stream ends exactly at
 * raw_length bytes with no input left over.
 */
#include "content/table/brotli_decode.h"

#include <brotli/decode.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace orlenta::content {
namespace {

constexpr std::size_t kFirstChunk = 64 * 1024;

}  // namespace

Result<std::string> brotli_decode(std::span<const std::byte> blob, std::size_t raw_length) {
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
  if (!decoder) return Status::io_error("out of memory creating the Brotli decoder");

  // The buffer starts at no more than 64 KiB, so a forged large raw_length costs memory only as
  // real output arrives.
  std::string out(std::min(raw_length, kFirstChunk), '\0');
  std::size_t produced = 0;
  std::size_t available_in = blob.size();
  auto next_in = reinterpret_cast<const std::uint8_t*>(blob.data());
  for (;;) {
    std::size_t available_out = out.size() - produced;
    auto next_out = reinterpret_cast<std::uint8_t*>(out.data()) + produced;
    const BrotliDecoderResult result = BrotliDecoderDecompressStream(
        decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
    produced = out.size() - available_out;
    // The buffer doubles up to the cap; for raw_length 200000 it grows 65536, then 131072, then
    // 200000. Once it is full, a demand for more output falls through and is treated as
    // corruption.
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT && out.size() < raw_length) {
      out.resize(std::min(raw_length, out.size() * 2));
      continue;
    }
    // Trailing bytes, a short stream or a longer one are all corruption.
    if (result != BROTLI_DECODER_RESULT_SUCCESS || available_in != 0 || produced != raw_length) {
      return Status::corruption("corrupt Brotli stream");
    }
    return out;
  }
}

}  // namespace orlenta::content
