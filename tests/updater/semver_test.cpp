/*
 * Tests parse_semver and compare against semantic version rules: precedence among release and
 * pre-release versions, build metadata ignored in comparisons, and refusal of malformed text.
 */
#include "host/updater/semver.h"

#include <gtest/gtest.h>

namespace orlenta::updater {
namespace {

struct Ordered {
  const char* lower;
  const char* higher;
};

TEST(SemVer, OrdersByPrecedence) {
  // Numeric fields compare as numbers (9 < 10), a pre-release sorts below its release, more
  // identifiers win when the rest match, a numeric identifier sorts below an alphanumeric one, and
  // numeric identifiers compare numerically (2 < 11).
  const Ordered cases[] = {
      {"4.7.1", "4.7.2"},           {"4.7.1", "4.8.0"},         {"4.7.1", "5.0.0"},
      {"4.9.0", "4.10.0"},          {"4.7.2-beta", "4.7.2"},    {"4.7.2-alpha", "4.7.2-alpha.1"},
      {"4.7.2-alpha.1", "4.7.2-alpha.beta"}, {"4.7.2-beta.2", "4.7.2-beta.11"}, {"4.7.2-rc.1", "4.7.2"},
  };
  for (const auto& c : cases) {
    auto lower = parse_semver(c.lower);
    auto higher = parse_semver(c.higher);
    ASSERT_TRUE(lower && higher) << c.lower << " " << c.higher;
    // Both orders are checked, so compare must be antisymmetric on each pair.
    EXPECT_EQ(compare(*lower, *higher), std::strong_ordering::less) << c.lower << " < " << c.higher;
    EXPECT_EQ(compare(*higher, *lower), std::strong_ordering::greater) << c.higher << " > " << c.lower;
  }
}

TEST(SemVer, BuildMetadataTakesNoPartInPrecedence) {
  EXPECT_EQ(compare(*parse_semver("4.7.1+linux.7"), *parse_semver("4.7.1")), std::strong_ordering::equal);
}

TEST(SemVer, RefusesWhatIsNotASemanticVersion) {
  // The refusals cover too few or too many fields, a prefix, leading zeros in a number or numeric
  // identifier, empty pre-release or build parts, a non-digit, an empty field, a number too large
  // and a space in an identifier.
  for (const char* text : {"", "4.7", "4.7.1.0", "v4.7.1", "04.7.1", "4.7.1-", "4.7.1-01", "4.7.x", "4.7.1+",
                           "4..1", "99999999999999999999.0.0", "4.7.1-be ta"}) {
    EXPECT_FALSE(parse_semver(text)) << text;
  }
}

}  // namespace
}  // namespace orlenta::updater
