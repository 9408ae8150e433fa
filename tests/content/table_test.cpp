/*
 * Tests for Table, the reader of a packed table file, with find by path, entry by index, decode
 * and max_raw_length. Trees are packed with pack_and_open and read back to check round trips,
 * shared blobs, exact key matching and listing. A valid table's bytes are then damaged one field
 * at a time at the offsets in format.h. open must then fail with a corruption status, damaged
 * records must read as misses, and decode must reject wrong lengths and broken blobs.
 */
#include "content/table/table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "content/table/format.h"
#include "content/pack/sha256.h"
#include "test_tree.h"

namespace orlenta::content {
namespace {

using testing::pack_and_open;
using testing::TempDir;
using testing::write_file;
using testing::write_interface;

// A fixed seed gives the same bytes on every run; each draw is cut to its low 8 bits.
std::string binary_bytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

struct RoundTripCase {
  std::string name;
  std::vector<std::pair<std::string, std::string>> files;  // key → bytes
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

// Covers an empty file, random and NUL-holding binary data, paths in several scripts with a space,
// two files with the same bytes, and 3000 files spread over 30 folders.
std::vector<RoundTripCase> round_trip_cases() {
  std::vector<RoundTripCase> cases = {
      {"empty_file", {{"/data/empty.json", ""}}},
      {"binary_file", {{"/visuals/r-v1/assets/plate.jpg", binary_bytes(70000, 1)},
                       {"/library/search/shard-1.bin", std::string("\0\x1f\x8b\0\xff", 5)}}},
      {"utf8_paths", {{"/library/Ἰησοῦς.json", "{\"lemma\":\"Ἰησοῦς\"}"},
                      {"/library/שָׁלוֹם/א.json", "{}"},
                      {"/library/名前 with space.txt", "text"}}},
      {"identical_contents", {{"/a/one.json", "{\"same\":true}"}, {"/b/two.json", "{\"same\":true}"}}},
  };
  RoundTripCase many{"thousands_of_entries", {}};
  for (int i = 0; i < 3000; ++i) {
    // File i goes to folder B(i % 30) and holds i % 200 copies of 'a' + i % 26. For example, i =
    // 227 goes to B17 with 27 copies of 't', so sizes and letters vary across files.
    many.files.emplace_back("/corpus/x-v1/B" + std::to_string(i % 30) + "/" + std::to_string(i) + ".json",
                            "{\"chapter\":" + std::to_string(i) + ",\"text\":\"" +
                                std::string(static_cast<std::size_t>(i % 200), 'a' + i % 26) + "\"}");
  }
  cases.push_back(std::move(many));
  return cases;
}

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, EveryFileDecodesToItsBytesAndDigest) {
  TempDir dir;
  // Each key is written under content, so the key is also the file's path in the table.
  for (const auto& [key, bytes] : GetParam().files) write_file(dir / ("content" + key), bytes);
  write_interface(dir.path());
  auto packed = pack_and_open(dir.path());
  ASSERT_TRUE(packed);
  // The files, the interface's three and the build manifest.
  EXPECT_EQ(packed->table.size(), GetParam().files.size() + 4);
  for (const auto& [key, bytes] : GetParam().files) {
    const auto entry = packed->table.find(key);
    ASSERT_TRUE(entry) << key;
    EXPECT_EQ(entry->path, key);
    // raw_length and sha256 describe the original bytes, and decode must give exactly those bytes
    // back.
    EXPECT_EQ(entry->raw_length, bytes.size());
    const Digest digest = sha256(std::as_bytes(std::span(bytes)));
    EXPECT_EQ(std::memcmp(entry->sha256.data(), digest.data(), digest.size()), 0) << key;
    const auto decoded = packed->table.decode(*entry);
    ASSERT_TRUE(decoded.ok()) << decoded.status().message();
    EXPECT_EQ(*decoded, bytes) << key;
  }
  // The header's bound is the largest entry, exactly.
  std::uint32_t largest = 0;
  for (std::size_t i = 0; i < packed->table.size(); ++i) largest = std::max(largest, packed->table.entry(i)->raw_length);
  EXPECT_EQ(packed->table.max_raw_length(), largest);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundTrip, ::testing::ValuesIn(round_trip_cases()),
                         [](const auto& info) { return info.param.name; });

// Equal blob data pointers show both entries point at one stored copy of the 5000 bytes.
TEST(Table, IdenticalContentsAreStoredOnce) {
  TempDir dir;
  write_file(dir / "content/a/one.json", std::string(5000, 'x'));
  write_file(dir / "content/b/two.json", std::string(5000, 'x'));
  write_interface(dir.path());
  auto packed = pack_and_open(dir.path());
  ASSERT_TRUE(packed);
  const auto one = packed->table.find("/a/one.json");
  const auto two = packed->table.find("/b/two.json");
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->blob.data(), two->blob.data());
}

// Two thousand keys differ only in their number, and every key must be found. Each near miss must
// fail: dropping or adding a last character, a trailing slash, a missing or doubled leading slash,
// an appended NUL, or the middle byte with one bit flipped.
TEST(Table, EveryKeyIsFoundAndNearMissesAreNot) {
  TempDir dir;
  std::vector<std::string> keys;
  for (int i = 0; i < 2000; ++i) {
    keys.push_back("/lexical/dodson-2010-v6/entries/G" + std::to_string(i) + ".json");
    write_file(dir / ("content" + keys.back()), std::to_string(i));
  }
  write_interface(dir.path());
  auto packed = pack_and_open(dir.path());
  ASSERT_TRUE(packed);
  for (const std::string& key : keys) {
    ASSERT_TRUE(packed->table.find(key)) << key;
    for (const std::string& near : {key.substr(0, key.size() - 1), key + "x", key + "/",
                                    key.substr(1), "/" + key, key + std::string(1, '\0')}) {
      EXPECT_FALSE(packed->table.find(near)) << near;
    }
    std::string flipped = key;
    flipped[flipped.size() / 2] ^= 0x20;
    EXPECT_FALSE(packed->table.find(flipped)) << flipped;
  }
  // An empty key and a long run of slashes miss as well.
  EXPECT_FALSE(packed->table.find(""));
  EXPECT_FALSE(packed->table.find(std::string(100000, '/')));
}

// Listing by index returns each entry once, the interface's three files and the manifest included;
// index size, one past the end, gives nothing.
TEST(Table, EntriesCanBeListed) {
  TempDir dir;
  write_file(dir / "content/a/b.json", "{}");
  write_interface(dir.path());
  auto packed = pack_and_open(dir.path());
  ASSERT_TRUE(packed);
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < packed->table.size(); ++i) {
    const auto entry = packed->table.entry(i);
    ASSERT_TRUE(entry);
    paths.emplace_back(entry->path);
  }
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (std::vector<std::string>{"/a/b.json", "/assets/index-abc123.js",
                                             "/assets/index-def456.css", "/desktop-content.json",
                                             "/index.html"}));
  EXPECT_FALSE(packed->table.entry(packed->table.size()));
}

// A valid table's bytes, to corrupt.
std::string valid_table_bytes() {
  // Returns an empty string if packing fails; callers assert it is not empty.
  TempDir dir;
  write_file(dir / "content/corpus/r-v1/JHN/1.json", std::string(3000, 'j'));
  write_interface(dir.path());
  auto packed = pack_and_open(dir.path());
  if (!packed) return {};
  // Copies the mapped bytes into a string, so tests can damage them without touching the file on
  // disk.
  const auto bytes = packed->file.bytes();
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::span<const std::byte> span_of(const std::string& s) { return std::as_bytes(std::span(s)); }

// These read and write fields in place with memcpy, which works at any alignment and keeps the
// host's byte order.
void put_u64(std::string& bytes, std::size_t at, std::uint64_t value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}
void put_u32(std::string& bytes, std::size_t at, std::uint32_t value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}
std::uint64_t get_u64(const std::string& bytes, std::size_t at) {
  std::uint64_t value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

struct CorruptCase {
  std::string name;
  void (*corrupt)(std::string&);
};

void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

// Each case damages one thing in a valid table: its length, its first byte, a header field, or an
// entry of the section table. Section entries are 16 bytes each from kSectionsAt, indexed by
// kBlobs, kRecords, kSlots and kPilots, with the offset at +0 and the length at +8. The raw-length
// bound is a 32-bit word, and open also rejects a nonzero word right after it.
const CorruptCase kCorruptCases[] = {
    {"empty", [](std::string& b) { b.clear(); }},
    {"truncated_header", [](std::string& b) { b.resize(format::kHeaderSize - 1); }},
    {"truncated_body", [](std::string& b) { b.resize(b.size() - 1); }},
    {"bad_magic", [](std::string& b) { b[0] = 'X'; }},
    {"future_format", [](std::string& b) { put_u32(b, format::kFormatAt, 99); }},
    {"unknown_flags", [](std::string& b) { put_u32(b, format::kFlagsAt, 1); }},
    {"size_field_mismatch", [](std::string& b) { b.append(8, '\0'); }},
    {"section_past_end",
     [](std::string& b) { put_u64(b, format::kSectionsAt + format::kBlobs * 16 + 8, b.size()); }},
    {"section_length_overflow",
     [](std::string& b) { put_u64(b, format::kSectionsAt + format::kRecords * 16 + 8, ~0ULL); }},
    {"misaligned_section",
     [](std::string& b) {
       // Moves the blob section's start one byte later.
       const std::size_t at = format::kSectionsAt + format::kBlobs * 16;
       put_u64(b, at, get_u64(b, at) + 1);
     }},
    {"overlapping_sections",
     [](std::string& b) {
       // Gives the slots section the pilots section's offset, so the two begin at the same byte.
       put_u64(b, format::kSectionsAt + format::kSlots * 16,
               get_u64(b, format::kSectionsAt + format::kPilots * 16));
     }},
    {"entry_count_mismatch", [](std::string& b) { put_u32(b, format::kEntryCountAt, 1000); }},
    {"bucket_count_mismatch", [](std::string& b) { put_u32(b, format::kBucketCountAt, 0); }},
    {"raw_length_bound_above_limit",
     [](std::string& b) { put_u32(b, format::kMaxRawLengthAt, format::kRawLengthLimit + 1); }},
    {"raw_length_bound_of_4_GiB", [](std::string& b) { put_u32(b, format::kMaxRawLengthAt, 0xffffffffu); }},
    {"raw_length_padding_not_zero", [](std::string& b) { put_u32(b, format::kMaxRawLengthAt + 4, 1); }},
    {"foreign_file", [](std::string& b) { b = "<!doctype html><html>" + std::string(200, ' '); }},
};

class CorruptTable : public ::testing::TestWithParam<CorruptCase> {};

// open on the undamaged bytes succeeds first, so each failure comes from the one change; the code
// must be corruption and the message non-empty.
TEST_P(CorruptTable, FailsToOpenCleanly) {
  std::string bytes = valid_table_bytes();
  ASSERT_FALSE(bytes.empty());
  ASSERT_TRUE(Table::open(span_of(bytes)).ok());
  GetParam().corrupt(bytes);
  // A copy of exactly the corrupted size, so the sanitizers see any read past its end.
  std::vector<std::byte> exact(span_of(bytes).begin(), span_of(bytes).end());
  const auto table = Table::open(exact);
  ASSERT_FALSE(table.ok());
  EXPECT_EQ(table.status().code(), Status::Code::corruption);
  EXPECT_FALSE(table.status().message().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CorruptTable, ::testing::ValuesIn(kCorruptCases),
                         [](const auto& info) { return info.param.name; });

// Reads the slots section's offset, takes the 32-bit record offset stored at that slot, and adds
// it to the records section's offset to locate the slot's record.
std::size_t record_at(const std::string& bytes, std::size_t slot) {
  const std::uint64_t slots = get_u64(bytes, format::kSectionsAt + format::kSlots * 16);
  std::uint32_t offset;
  std::memcpy(&offset, bytes.data() + slots + slot * format::kSlotSize, sizeof offset);
  return get_u64(bytes, format::kSectionsAt + format::kRecords * 16) + offset;
}

struct EntryCorruptCase {
  std::string name;
  void (*corrupt)(std::string& bytes, std::size_t slot);
};

void PrintTo(const EntryCorruptCase& c, std::ostream* os) { *os << c.name; }

// Each case overwrites one field for every slot, either the slot's record offset or a field of its
// record. The new value lies outside its section or above the table's raw-length bound.
const EntryCorruptCase kEntryCorruptCases[] = {
    {"record_offset_past_records",
     [](std::string& b, std::size_t slot) {
       put_u32(b, get_u64(b, format::kSectionsAt + format::kSlots * 16) + slot * format::kSlotSize,
               0xfffffff0u);
     }},
    {"path_length_past_records",
     [](std::string& b, std::size_t slot) {
       put_u32(b, record_at(b, slot) + format::kRecordPathLengthAt, 0xffffffffu);
     }},
    {"blob_offset_past_blobs",
     [](std::string& b, std::size_t slot) {
       put_u64(b, record_at(b, slot) + format::kRecordBlobOffsetAt, ~0ULL - 4);
     }},
    {"stored_length_past_blobs",
     [](std::string& b, std::size_t slot) {
       put_u32(b, record_at(b, slot) + format::kRecordStoredLengthAt, 0xffffffffu);
     }},
    // A forged length would make decoding allocate gigabytes.
    {"raw_length_above_the_tables_bound",
     [](std::string& b, std::size_t slot) {
       put_u32(b, record_at(b, slot) + format::kRecordRawLengthAt, 0xffffffffu);
     }},
};

class CorruptEntry : public ::testing::TestWithParam<EntryCorruptCase> {};

// The table is opened on a view of bytes, so damage done after open is what find and entry then
// read. Every slot is damaged, so whichever slot a path lands in holds a bad value, and each
// lookup must be a miss.
TEST_P(CorruptEntry, IsAMissNeverAnOutOfBoundsRead) {
  std::string bytes = valid_table_bytes();
  ASSERT_FALSE(bytes.empty());
  const auto table = Table::open(span_of(bytes));
  ASSERT_TRUE(table.ok());
  const std::size_t count = table->size();
  for (std::size_t slot = 0; slot < count; ++slot) GetParam().corrupt(bytes, slot);
  for (const char* path : {"/index.html", "/corpus/r-v1/JHN/1.json"}) EXPECT_FALSE(table->find(path));
  for (std::size_t slot = 0; slot < count; ++slot) EXPECT_FALSE(table->entry(slot));
}

INSTANTIATE_TEST_SUITE_P(Cases, CorruptEntry, ::testing::ValuesIn(kEntryCorruptCases),
                         [](const auto& info) { return info.param.name; });

// decode must check the length it is given against the stream: one byte more or one byte fewer
// fails. A length above max_raw_length fails as corruption, and so does half a blob.
TEST(CorruptTable, DamagedBlobOrWrongLengthFailsToDecode) {
  std::string bytes = valid_table_bytes();
  ASSERT_FALSE(bytes.empty());
  const auto table = Table::open(span_of(bytes));
  ASSERT_TRUE(table.ok());
  const auto entry = table->find("/corpus/r-v1/JHN/1.json");
  ASSERT_TRUE(entry);
  ASSERT_TRUE(table->decode(*entry).ok());

  EntryRef longer = *entry;
  longer.raw_length += 1;
  EXPECT_FALSE(table->decode(longer).ok());
  EntryRef shorter = *entry;
  shorter.raw_length -= 1;
  EXPECT_FALSE(table->decode(shorter).ok());
  EntryRef beyond_bound = *entry;
  beyond_bound.raw_length = table->max_raw_length() + 1;
  EXPECT_EQ(table->decode(beyond_bound).status().code(), Status::Code::corruption);
  EntryRef cut = *entry;
  cut.blob = cut.blob.first(cut.blob.size() / 2);
  EXPECT_EQ(table->decode(cut).status().code(), Status::Code::corruption);

  // Overwrites the blob inside the string the table views; decoding it then fails, and the message
  // names the entry's path.
  const std::size_t blob_at = static_cast<std::size_t>(entry->blob.data() - span_of(bytes).data());
  for (std::size_t i = 0; i < entry->blob.size(); ++i) bytes[blob_at + i] = '\xff';
  const auto damaged = table->decode(*table->find("/corpus/r-v1/JHN/1.json"));
  ASSERT_FALSE(damaged.ok());
  EXPECT_NE(damaged.status().message().find("/corpus/r-v1/JHN/1.json"), std::string::npos);
}

}  // namespace
}  // namespace orlenta::content
