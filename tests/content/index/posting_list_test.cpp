/*
 * Pins the wire form of posting lists: (block, position) pairs written as delta-coded varints and
 * then Base64. It also checks which inputs decoding refuses.
 */
#include "content/index/posting_list.h"

#include <gtest/gtest.h>

namespace orlenta::content::search {
namespace {

TEST(PostingList, PairsAreDeltaVarintsInBase64) {
  struct Case {
    const char* name;
    std::vector<Posting> postings;
    std::string base64;
  };
  // The block is stored as its increase over the previous block. The position is stored as its
  // increase over the previous position in the same block, or in full when the block changes. 300
  // becomes ac 02 in seven-bit groups, low group first.
  const Case cases[] = {
      {"nothing", {}, ""},
      // (0,3): block increase 0 from 0, so the position is an increase over 0 as well.
      {"block 0 counts from 0", {{0, 3}}, "AAM="},                                     // 00 03
      {"same block: position increase", {{2, 1}, {2, 5}}, "AgEABA=="},               // 02 01 00 04
      {"new block: position itself", {{2, 5}, {3, 1}}, "AgUBAQ=="},                  // 02 05 01 01
      {"two-byte varints", {{300, 128}}, "rAKAAQ=="},                                // ac 02 80 01
      {"five-byte varint", {{0xFFFFFFFFu, 0}}, "/////w8A"},                          // ff ff ff ff 0f 00
  };
  for (const Case& c : cases) {
    EXPECT_EQ(encode_postings(c.postings), c.base64) << c.name;
    EXPECT_EQ(decode_postings(c.base64), c.postings) << c.name;
  }
}

TEST(PostingList, DecodingRefusesWhatTheReaderRefuses) {
  // Each of these decodes to no value at all, not to a partial list.
  const std::pair<const char*, std::string> cases[] = {
      {"a varint of six bytes", "gICAgIAAAA=="},  // 80 80 80 80 80 00 00
      {"a varint running past the end", "AIA="},    // 00 80
      {"a pair cut in half", "AA=="},               // 00
      {"not Base64", "A*=="},
  };
  for (const auto& [name, base64] : cases) EXPECT_FALSE(decode_postings(base64)) << name;
}

}  // namespace
}  // namespace orlenta::content::search
