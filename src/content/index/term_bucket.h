// The posting shard of a term: 32-bit FNV-1a over the Unicode code points of the token value
// (offset basis 2166136261, prime 16777619), modulo the 32 shards of a collection.
#pragma once

#include <cstdint>
#include <string_view>

namespace orlenta::content::search {

inline constexpr std::uint32_t kBucketCount = 32;

// `value` is valid UTF-8.
std::uint32_t term_bucket(std::string_view value);

}  // namespace orlenta::content::search
