/*
 * Implements the posting-list format: pairs of varints, delta-coded against the previous pair and
 * wrapped in Base64 by OpenSSL's EVP block functions. Encoder and decoder keep the same running
 * block and position, so decoding replays the encoder's deltas. For example, postings
 * (5,2),(5,7),(9,1) are written as pairs (5,2),(0,5),(4,1).
 */
#include "content/index/posting_list.h"

#include <openssl/evp.h>

namespace orlenta::content::search {
namespace {

void put_varint(std::string& out, std::uint32_t value) {
  // Seven bits per byte, lowest first, with the high bit set while more bytes follow: 300 is
  // written as 0xAC 0x02.
  while (value >= 0x80) {
    out.push_back(static_cast<char>((value & 0x7F) | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<char>(value));
}

std::optional<std::uint32_t> get_varint(const std::string& data, std::size_t& at) {
  std::uint64_t value = 0;
  // Five bytes are enough for 32 bits. The value is kept in 64 bits so that a fifth byte carrying
  // more than 32 bits is caught instead of wrapping.
  for (int i = 0; i < 5; ++i) {
    if (at >= data.size()) return std::nullopt;
    const auto byte = static_cast<std::uint8_t>(data[at++]);
    value |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
    if ((byte & 0x80) == 0) {
      if (value > UINT32_MAX) return std::nullopt;
      return static_cast<std::uint32_t>(value);
    }
  }
  return std::nullopt;
}

std::string to_base64(const std::string& bytes) {
  // Four Base64 characters for each started group of three bytes.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

std::optional<std::string> from_base64(std::string_view text) {
  // Only lengths that are a multiple of four are accepted, since EVP_DecodeBlock takes whole
  // groups.
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out(text.size() / 4 * 3, '\0');
  const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(text.data()),
                                      static_cast<int>(text.size()));
  if (written < 0) return std::nullopt;
  // EVP_DecodeBlock keeps the bytes that padding stands for; drop them.
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') ++padding;
  if (text.size() > 1 && text[text.size() - 2] == '=') ++padding;
  // For example, "QQ==" decodes to three bytes, two of them padding, which leaves one byte.
  out.resize(static_cast<std::size_t>(written) - padding);
  return out;
}

}  // namespace

std::string encode_postings(const std::vector<Posting>& postings) {
  std::string bytes;
  std::uint32_t block = 0;
  std::uint32_t position = 0;
  for (const Posting& posting : postings) {
    // Relies on the input being sorted, so the block never decreases and the difference is the
    // increase.
    const std::uint32_t increase = posting.block - block;
    put_varint(bytes, increase);
    put_varint(bytes, increase == 0 ? posting.position - position : posting.position);
    block = posting.block;
    position = posting.position;
  }
  return to_base64(bytes);
}

std::optional<std::vector<Posting>> decode_postings(std::string_view base64) {
  const std::optional<std::string> bytes = from_base64(base64);
  if (!bytes) return std::nullopt;
  std::vector<Posting> postings;
  std::uint32_t block = 0;
  std::uint32_t position = 0;
  // Pairs are read until the data ends; a varint missing from the second half of a pair fails the
  // whole list.
  for (std::size_t at = 0; at < bytes->size();) {
    const auto increase = get_varint(*bytes, at);
    if (!increase) return std::nullopt;
    const auto second = get_varint(*bytes, at);
    if (!second) return std::nullopt;
    block += *increase;
    // Mirrors the encoder: a zero block increase means the second number is a position delta,
    // otherwise it is the position itself.
    position = *increase == 0 ? position + *second : *second;
    postings.push_back({block, position});
  }
  return postings;
}

}  // namespace orlenta::content::search
