/*
 * Serializes table entries and blobs into one contiguous table image. It builds a perfect hash
 * over the paths, orders the records by the slot each path hashes to, and measures every section.
 * It then places the sections at aligned offsets after the header. Finally it fills a
 * zero-initialized string with the header, pilots, slots, records, digests and blobs.
 */
#include "content/pack/table_writer.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "content/table/format.h"
#include "content/pack/perfect_hash_builder.h"

namespace orlenta::content {
namespace {

using format::store;

// Raw pointer into the image; callers keep offset plus the width written within bytes.size().
std::byte* at(std::string& bytes, std::uint64_t offset) {
  return reinterpret_cast<std::byte*>(bytes.data()) + offset;
}

}  // namespace

std::string write_table(const std::vector<TableEntry>& entries, const std::vector<std::string>& blobs) {
  std::vector<std::string_view> keys;
  keys.reserve(entries.size());
  for (const TableEntry& entry : entries) keys.push_back(entry.path);
  const PerfectHash hash = build_perfect_hash(keys);

  // Records in slot order, so a lookup lands on the record, its path beside its fields.
  std::vector<const TableEntry*> by_slot(entries.size());
  // The builder gives every key a distinct slot below entries.size(), so each by_slot element is
  // filled exactly once.
  for (std::size_t i = 0; i < entries.size(); ++i) by_slot[hash.slots[i]] = &entries[i];

  std::vector<std::uint64_t> record_offsets(by_slot.size());
  std::uint64_t records_length = 0;
  // Records are laid out back to back in slot order. For example, a path of 7 bytes takes
  // record_size(7) = align_up(24 + 7) = 32 bytes, so the next record starts 32 bytes later.
  for (std::size_t slot = 0; slot < by_slot.size(); ++slot) {
    record_offsets[slot] = records_length;
    records_length += format::record_size(by_slot[slot]->path.size());
  }
  // Each slot entry stores a record offset as a u32, so the records section must fit in 32 bits.
  if (records_length > UINT32_MAX) throw std::length_error("paths exceed 4 GiB");
  std::vector<std::uint64_t> blob_offsets(blobs.size());
  std::uint64_t blobs_length = 0;
  for (std::size_t i = 0; i < blobs.size(); ++i) {
    blob_offsets[i] = blobs_length;
    blobs_length += blobs[i].size();
  }

  // These lengths follow the order of the Section enum. With no entries, every section except
  // blobs has length 0.
  const std::uint64_t lengths[format::kSectionCount] = {
      hash.pilots.size() * format::kPilotSize, entries.size() * format::kSlotSize, records_length,
      entries.size() * format::kDigestSize, blobs_length};
  std::uint64_t offsets[format::kSectionCount];
  std::uint64_t end = format::kHeaderSize;
  // Each section starts at the next multiple of 8 after the previous one. The header is 128 bytes,
  // so with 5 pilots (20 bytes) the slots section starts at align_up(148) = 152.
  for (std::size_t i = 0; i < format::kSectionCount; ++i) {
    offsets[i] = format::align_up(end);
    end = offsets[i] + lengths[i];
  }

  // The image starts zero-filled, so all padding, the flags and the reserved header bytes end up
  // zero without being written explicitly.
  std::string bytes(end, '\0');
  std::memcpy(bytes.data(), format::kMagic, sizeof format::kMagic);
  store<std::uint32_t>(at(bytes, format::kFormatAt), format::kFormat);
  store<std::uint32_t>(at(bytes, format::kFlagsAt), 0);
  store<std::uint32_t>(at(bytes, format::kEntryCountAt), static_cast<std::uint32_t>(entries.size()));
  store<std::uint32_t>(at(bytes, format::kBucketCountAt),
                       static_cast<std::uint32_t>(hash.pilots.size()));
  store<std::uint64_t>(at(bytes, format::kSeedAt), hash.seed);
  for (std::size_t i = 0; i < format::kSectionCount; ++i) {
    // Each section is described by 16 bytes in the header: its offset, then its length.
    store<std::uint64_t>(at(bytes, format::kSectionsAt + i * 16), offsets[i]);
    store<std::uint64_t>(at(bytes, format::kSectionsAt + i * 16 + 8), lengths[i]);
  }
  store<std::uint64_t>(at(bytes, format::kFileSizeAt), end);
  std::uint32_t max_raw_length = 0;
  // Stays 0 when there are no entries.
  for (const TableEntry& entry : entries) max_raw_length = std::max(max_raw_length, entry.raw_length);
  store<std::uint32_t>(at(bytes, format::kMaxRawLengthAt), max_raw_length);

  for (std::size_t b = 0; b < hash.pilots.size(); ++b) {
    store<std::uint32_t>(at(bytes, offsets[format::kPilots] + b * format::kPilotSize), hash.pilots[b]);
  }
  for (std::size_t slot = 0; slot < by_slot.size(); ++slot) {
    const TableEntry& entry = *by_slot[slot];
    store<std::uint32_t>(at(bytes, offsets[format::kSlots] + slot * format::kSlotSize),
                         static_cast<std::uint32_t>(record_offsets[slot]));
    std::byte* record = at(bytes, offsets[format::kRecords] + record_offsets[slot]);
    // Entries that name the same blob index get the same offset and so share its stored bytes. The
    // .at lookup throws on a blob index that is out of range.
    store<std::uint64_t>(record + format::kRecordBlobOffsetAt, blob_offsets.at(entry.blob));
    store<std::uint32_t>(record + format::kRecordStoredLengthAt,
                         static_cast<std::uint32_t>(blobs[entry.blob].size()));
    store<std::uint32_t>(record + format::kRecordRawLengthAt, entry.raw_length);
    store<std::uint32_t>(record + format::kRecordPathLengthAt,
                         static_cast<std::uint32_t>(entry.path.size()));
    store<std::uint8_t>(record + format::kRecordKindAt, static_cast<std::uint8_t>(entry.kind));
    std::memcpy(record + format::kRecordPathAt, entry.path.data(), entry.path.size());
    // Digests are indexed by slot, the same index the slot section uses.
    std::memcpy(at(bytes, offsets[format::kDigests] + slot * format::kDigestSize), entry.sha256.data(),
                entry.sha256.size());
  }
  for (std::size_t i = 0; i < blobs.size(); ++i) {
    std::memcpy(at(bytes, offsets[format::kBlobs] + blob_offsets[i]), blobs[i].data(), blobs[i].size());
  }
  return bytes;
}

}  // namespace orlenta::content
