/*
 * Checks that the address builders escape and assemble links as the interface does.
 */
#include "content/index/addresses.h"

#include <gtest/gtest.h>

namespace orlenta::content::search {
namespace {

// form_encode turns a space into + and keeps -_.* as they are. uri_component_encode keeps !'()*~
// and writes a space as %20, as JavaScript's encodeURIComponent does.
TEST(Addresses, EncodedAsTheInterfaceEncodes) {
  EXPECT_EQ(form_encode("v1-ab (2)/é*_."), "v1-ab+%282%29%2F%C3%A9*_.");
  EXPECT_EQ(uri_component_encode("JHN.7.53-JHN.8.11;MRK.16.9 é!'()*~"),
            "JHN.7.53-JHN.8.11%3BMRK.16.9%20%C3%A9!'()*~");
  EXPECT_EQ(library_address({{"view", "encyclopedias"}, {"work", "isbe"}, {"entry", "v1-ab (1)"}}),
            "/library?view=encyclopedias&work=isbe&entry=v1-ab+%281%29");
}

TEST(Addresses, ReaderAddressOfRanges) {
  EXPECT_EQ(reader_address({{"JHN.7.53", "JHN.8.11"}}, "BSB"),
            "/read/JHN/7?translation=BSB&passage=JHN.7.53-JHN.8.11");
  // A one-verse range becomes a single reference, ranges are joined by a semicolon sent as %3B,
  // and the path takes the first range's book and chapter.
  EXPECT_EQ(reader_address({{"1CO.15.3", "1CO.15.3"}, {"ROM.6.3", "ROM.6.4"}}, "BSB"),
            "/read/1CO/15?translation=BSB&passage=1CO.15.3%3BROM.6.3-ROM.6.4");
}

}  // namespace
}  // namespace orlenta::content::search
