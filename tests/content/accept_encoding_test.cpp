/*
 * Checks when a request's Accept-Encoding header lets the answer be sent in Brotli.
 */
#include "content/http/accept_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace orlenta::content {
namespace {

TEST(AcceptEncoding, BrotliOnlyWhereTheClientTakesIt) {
  struct Case {
    std::string header;
    bool brotli;
  };
  // Tokens match whole and in any case, and spaces and empty items are ignored. A q of 0 refuses.
  // A q above 1, with more than three decimals or not a number makes the entry not count. An
  // explicit br entry outweighs the wildcard before or after it.
  const Case cases[] = {
      {"", false},
      {"identity", false},
      {"gzip, deflate", false},
      {"br", true},
      {"gzip, deflate, br", true},
      {"gzip, deflate, br, zstd", true},
      {"BR", true},
      {"  gzip ,br  ", true},
      {"br;q=1", true},
      {"br;q=1.000", true},
      {"br; q=0.5", true},
      {"br;Q=0.001", true},
      {"br;q=0", false},
      {"br;q=0.000", false},
      {"gzip, br;q=0", false},
      {"*", true},
      {"*;q=0.1", true},
      {"*;q=0", false},
      {"*, br;q=0", false},
      {"br;q=0, *", false},
      {"gzip;q=0, *", true},
      {"brotli", false},
      {"xbr", false},
      {"br;q=", false},
      {"br;q=2", false},
      {"br;q=1.5", false},
      {"br;q=0.0001", false},
      {"br;q=abc", false},
      {"br;level=5", true},
      {",,br,,", true},
  };
  for (const Case& c : cases) EXPECT_EQ(accepts_brotli(c.header), c.brotli) << '"' << c.header << '"';
}

}  // namespace
}  // namespace orlenta::content
