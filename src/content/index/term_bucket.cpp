/*
 * Hashes code points rather than bytes; an empty value stays at the offset basis, 2166136261 % 32
 * = 5.
 */
#include "content/index/term_bucket.h"

#include <unicode/utf8.h>

namespace orlenta::content::search {

std::uint32_t term_bucket(std::string_view value) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(value.data());
  const auto length = static_cast<int32_t>(value.size());
  std::uint32_t hash = 2166136261u;
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    hash ^= static_cast<std::uint32_t>(c);
    hash *= 16777619u;  // unsigned: wraps modulo 2^32
  }
  // Only the low five bits of the hash survive the modulo.
  return hash % kBucketCount;
}

}  // namespace orlenta::content::search
