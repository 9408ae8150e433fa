// On-disk layout of a content table (.orlpack), shared by the reader and the packer.
//
//   header   magic "ORLPACK\0", format u32, flags u32, entry count u32, bucket count u32,
//            hash seed u64, then offset and length (u64) of the five sections below, then the
//            file size u64, then the largest raw length of any entry u32 and 4 zero bytes
//   pilots   one u32 per bucket of the perfect hash
//   slots    one u32 per entry: where the entry's record begins in `records`
//   records  per entry, in slot order: blob offset u64 (into blobs), stored length u32, raw
//            length u32, path length u32, kind u8, 3 zero bytes, then the UTF-8 path, padded
//            with zeros to a multiple of 8 (the path sits beside the fields a lookup reads)
//   digests  per entry, in slot order: SHA-256 of the raw bytes (32 bytes)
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
inline constexpr std::uint32_t kFormat = 2;
inline constexpr std::size_t kAlignment = 8;

// Header field offsets.
inline constexpr std::size_t kFormatAt = 8;
inline constexpr std::size_t kFlagsAt = 12;
inline constexpr std::size_t kEntryCountAt = 16;
inline constexpr std::size_t kBucketCountAt = 20;
inline constexpr std::size_t kSeedAt = 24;
inline constexpr std::size_t kSectionsAt = 32;  // kSectionCount × (offset u64, length u64)

enum Section : std::size_t {
  kPilots = 0,
  kSlots = 1,
  kRecords = 2,
  kDigests = 3,
  kBlobs = 4,
  kSectionCount = 5
};

inline constexpr std::size_t kFileSizeAt = kSectionsAt + kSectionCount * 16;
inline constexpr std::size_t kMaxRawLengthAt = kFileSizeAt + 8;  // u32, then 4 zero bytes
inline constexpr std::size_t kHeaderSize = kMaxRawLengthAt + 8;

// No entry may decode to more than this; the reader refuses a table that declares more, so a
// forged length cannot make serving allocate gigabytes. The largest data file today is ~7 MB.
inline constexpr std::uint32_t kRawLengthLimit = 256u << 20;

// Record field offsets.
inline constexpr std::size_t kRecordBlobOffsetAt = 0;     // u64
inline constexpr std::size_t kRecordStoredLengthAt = 8;   // u32
inline constexpr std::size_t kRecordRawLengthAt = 12;     // u32
inline constexpr std::size_t kRecordPathLengthAt = 16;    // u32
inline constexpr std::size_t kRecordKindAt = 20;          // u8, then 3 zero bytes
inline constexpr std::size_t kRecordPathAt = 24;          // the path bytes

inline constexpr std::size_t kPilotSize = 4;
inline constexpr std::size_t kSlotSize = 4;
inline constexpr std::size_t kDigestSize = 32;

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

inline constexpr std::uint64_t record_size(std::uint64_t path_length) {
  return align_up(kRecordPathAt + path_length);
}

}  // namespace orlenta::content::format
