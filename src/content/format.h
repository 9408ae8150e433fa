// On-disk layout of a content table (.orlpack), shared by the reader and the packer.
//
//   header   magic "ORLPACK\0", format u32, flags u32, entry count u32, bucket count u32,
//            hash seed u64, then offset and length (u64) of pilots, entries, paths, blobs,
//            then the file size u64
//   pilots   one u32 per bucket of the perfect hash
//   entries  kEntrySize bytes each, stored at the slot the perfect hash gives their path
//   paths    UTF-8 paths, concatenated
//   blobs    Brotli streams, concatenated; identical files share one
//
// Little-endian; every section begins at a multiple of 8 and they follow one another in this
// order without overlapping.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orlenta::content::format {

static_assert(std::endian::native == std::endian::little, "the table format is little-endian");

inline constexpr char kMagic[8] = {'O', 'R', 'L', 'P', 'A', 'C', 'K', '\0'};
inline constexpr std::uint32_t kFormat = 1;
inline constexpr std::size_t kAlignment = 8;

// Header field offsets.
inline constexpr std::size_t kFormatAt = 8;
inline constexpr std::size_t kFlagsAt = 12;
inline constexpr std::size_t kEntryCountAt = 16;
inline constexpr std::size_t kBucketCountAt = 20;
inline constexpr std::size_t kSeedAt = 24;
inline constexpr std::size_t kSectionsAt = 32;  // 4 × (offset u64, length u64)
inline constexpr std::size_t kFileSizeAt = 96;
inline constexpr std::size_t kHeaderSize = 104;

enum Section : std::size_t { kPilots = 0, kEntries = 1, kPaths = 2, kBlobs = 3, kSectionCount = 4 };

// Entry field offsets.
inline constexpr std::size_t kEntryPathOffsetAt = 0;   // u32, into paths
inline constexpr std::size_t kEntryPathLengthAt = 4;   // u32
inline constexpr std::size_t kEntryBlobOffsetAt = 8;   // u64, into blobs
inline constexpr std::size_t kEntryStoredLengthAt = 16;  // u32
inline constexpr std::size_t kEntryRawLengthAt = 20;   // u32
inline constexpr std::size_t kEntryKindAt = 24;        // u8, then 7 zero bytes
inline constexpr std::size_t kEntrySha256At = 32;      // 32 bytes
inline constexpr std::size_t kEntrySize = 64;

inline constexpr std::size_t kPilotSize = 4;

template <class T>
T load(const std::byte* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

template <class T>
void store(std::byte* at, T value) {
  std::memcpy(at, &value, sizeof value);
}

inline constexpr std::uint64_t align_up(std::uint64_t n) {
  return (n + kAlignment - 1) / kAlignment * kAlignment;
}

}  // namespace orlenta::content::format
