/*
 * Checks a packed table's header and section layout once, then answers lookups by evaluating the
 * minimal perfect hash and verifying the single record it lands on. open keeps only counts, the
 * seed and views into the caller's bytes. entry follows a slot to its record and bounds-checks
 * every offset before making views. find compares the record's path with the key, and decode
 * inflates a blob under the header's raw-length bound.
 */
#include "content/table/table.h"

#include <cstring>

#include "content/table/brotli_decode.h"
#include "content/table/format.h"
#include "content/table/perfect_hash.h"

namespace orlenta::content {
namespace {

using format::load;

struct SectionBounds {
  std::uint64_t offset;
  std::uint64_t length;
};

// Written as a subtraction so nothing wraps: with size 100, offset 90 and length 2^64-1, offset +
// length would wrap to 89 and pass, while 2^64-1 <= 10 fails.
bool fits(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
  return offset <= size && length <= size - offset;
}

}  // namespace

Result<Table> Table::open(std::span<const std::byte> bytes) {
  const std::byte* base = bytes.data();
  // Checked first so every fixed header field read below lies inside the bytes.
  if (bytes.size() < format::kHeaderSize) return Status::corruption("content table is truncated");
  if (std::memcmp(base, format::kMagic, sizeof format::kMagic) != 0) {
    return Status::corruption("not a content table (bad magic)");
  }
  if (load<std::uint32_t>(base + format::kFormatAt) != format::kFormat) {
    return Status::corruption("unsupported content table format");
  }
  if (load<std::uint32_t>(base + format::kFlagsAt) != 0) {
    return Status::corruption("unsupported content table flags");
  }
  if (load<std::uint64_t>(base + format::kFileSizeAt) != bytes.size()) {
    return Status::corruption("content table size does not match its header");
  }
  const auto max_raw_length = load<std::uint32_t>(base + format::kMaxRawLengthAt);
  if (max_raw_length > format::kRawLengthLimit ||
      load<std::uint32_t>(base + format::kMaxRawLengthAt + 4) != 0) {
    return Status::corruption("content table declares entries larger than a table may hold");
  }

  SectionBounds sections[format::kSectionCount];
  std::uint64_t previous_end = format::kHeaderSize;
  for (std::size_t i = 0; i < format::kSectionCount; ++i) {
    const std::byte* at = base + format::kSectionsAt + i * 16;
    sections[i] = {load<std::uint64_t>(at), load<std::uint64_t>(at + 8)};
    // Sections must be aligned and in order without overlap: each starts at or after the previous
    // one's end, the first after the header.
    if (sections[i].offset % format::kAlignment != 0 || sections[i].offset < previous_end ||
        !fits(sections[i].offset, sections[i].length, bytes.size())) {
      return Status::corruption("content table section out of bounds");
    }
    previous_end = sections[i].offset + sections[i].length;
  }

  Table table;
  table.entry_count_ = load<std::uint32_t>(base + format::kEntryCountAt);
  table.bucket_count_ = load<std::uint32_t>(base + format::kBucketCountAt);
  table.seed_ = load<std::uint64_t>(base + format::kSeedAt);
  table.max_raw_length_ = max_raw_length;
  // find returns early only on zero entries, so entries with zero buckets would read a pilot from
  // an empty section.
  if ((table.entry_count_ == 0) != (table.bucket_count_ == 0)) {
    return Status::corruption("content table has entries without buckets");
  }
  // Exact sizes, computed in 64 bits, mean any bucket below bucket_count_ and any index below
  // entry_count_ lies inside its section, so lookups index these without further checks.
  if (sections[format::kPilots].length !=
          std::uint64_t{table.bucket_count_} * format::kPilotSize ||
      sections[format::kSlots].length != std::uint64_t{table.entry_count_} * format::kSlotSize ||
      sections[format::kDigests].length != std::uint64_t{table.entry_count_} * format::kDigestSize) {
    return Status::corruption("content table section sizes do not match its counts");
  }
  table.pilots_ = base + sections[format::kPilots].offset;
  table.slots_ = base + sections[format::kSlots].offset;
  table.records_ =
      bytes.subspan(sections[format::kRecords].offset, sections[format::kRecords].length);
  table.digests_ = base + sections[format::kDigests].offset;
  table.blobs_ = bytes.subspan(sections[format::kBlobs].offset, sections[format::kBlobs].length);
  return table;
}

std::optional<EntryRef> Table::entry(std::size_t index) const {
  // The index bounds the slot and digest reads; the record offset read from the slot is not yet
  // trusted.
  if (index >= entry_count_) return std::nullopt;
  const auto record_offset = load<std::uint32_t>(slots_ + index * format::kSlotSize);
  if (!fits(record_offset, format::kRecordPathAt, records_.size())) return std::nullopt;
  const std::byte* record = records_.data() + record_offset;
  const auto path_length = load<std::uint32_t>(record + format::kRecordPathLengthAt);
  const auto blob_offset = load<std::uint64_t>(record + format::kRecordBlobOffsetAt);
  const auto stored_length = load<std::uint32_t>(record + format::kRecordStoredLengthAt);
  const auto raw_length = load<std::uint32_t>(record + format::kRecordRawLengthAt);
  // Path, blob and raw length are all checked before any view is made, so a corrupt record gives
  // nullopt rather than a view outside the table.
  if (!fits(record_offset + format::kRecordPathAt, path_length, records_.size()) ||
      !fits(blob_offset, stored_length, blobs_.size()) || raw_length > max_raw_length_) {
    return std::nullopt;
  }
  const auto kind = load<std::uint8_t>(record + format::kRecordKindAt);
  return EntryRef{
      .path = {reinterpret_cast<const char*>(record + format::kRecordPathAt), path_length},
      .kind = kind <= static_cast<std::uint8_t>(FileKind::map) ? static_cast<FileKind>(kind)
                                                               : FileKind::other,
      .raw_length = raw_length,
      .sha256 = std::span<const std::byte, 32>(digests_ + index * format::kDigestSize, 32),
      .blob = blobs_.subspan(blob_offset, stored_length),
  };
}

std::optional<EntryRef> Table::find(std::string_view path) const {
  if (entry_count_ == 0) return std::nullopt;
  const std::uint64_t hash = key_hash(path, seed_);
  const std::uint32_t bucket = bucket_of(hash, bucket_count_);
  const auto pilot = load<std::uint32_t>(pilots_ + std::size_t{bucket} * format::kPilotSize);
  std::optional<EntryRef> found = entry(slot_of(hash, pilot, entry_count_));
  // A key not in the table still lands on some slot; only the path comparison tells a hit from a
  // miss.
  if (!found || found->path != path) return std::nullopt;
  return found;
}

Result<std::string> Table::decode(const EntryRef& entry) const {
  if (entry.raw_length > max_raw_length_) {
    return Status::corruption("content table entry " + std::string(entry.path) +
                              " is larger than the table allows");
  }
  Result<std::string> bytes = brotli_decode(entry.blob, entry.raw_length);
  // The decoder's own message is dropped; the caller learns only which entry is corrupt.
  if (!bytes.ok()) return Status::corruption("corrupt content table entry " + std::string(entry.path));
  return bytes;
}

}  // namespace orlenta::content
