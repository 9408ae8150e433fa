// The minimal perfect hash of the table (hash and displace, PTHash style): a key's XXH3-64 hash
// with the table's seed picks a bucket; the bucket's pilot moves its keys to distinct slots.
// The packer searches seed and pilots (pack/perfect_hash_builder.h); the reader only evaluates
// these functions.
#pragma once

#include <cstdint>
#include <string_view>

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace orlenta::content {

inline std::uint64_t key_hash(std::string_view key, std::uint64_t seed) {
  return XXH3_64bits_withSeed(key.data(), key.size(), seed);
}

// Maps a 32-bit or 64-bit value uniformly onto [0, n) without a division.
inline std::uint32_t bucket_of(std::uint64_t hash, std::uint32_t bucket_count) {
  return static_cast<std::uint32_t>(((hash >> 32) * bucket_count) >> 32);
}

inline std::uint64_t mix64(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

inline std::uint32_t slot_of(std::uint64_t hash, std::uint32_t pilot, std::uint32_t slot_count) {
  const std::uint64_t mixed = mix64(hash ^ mix64(pilot + 0x9e3779b97f4a7c15ULL));
  return static_cast<std::uint32_t>((static_cast<unsigned __int128>(mixed) * slot_count) >> 64);
}

}  // namespace orlenta::content
