/*
 * Tests parse_manifest on JSON update manifests: version and platforms are required, notes and
 * pub_date are optional, the raw JSON is kept beside the parsed fields, and every refusal carries
 * the same message prefix.
 */
#include "host/updater/manifest.h"

#include <gtest/gtest.h>

namespace orlenta::updater {
namespace {

TEST(Manifest, ReadsEveryField) {
  auto manifest = parse_manifest(R"({"version":"4.8.0","notes":"Faster search.","pub_date":"2026-12-01T10:00:00Z",
      "platforms":{"linux-x86_64":{"signature":"sig","url":"https://example.test/orlenta"}}})");
  ASSERT_TRUE(manifest) << manifest.status().message();
  EXPECT_EQ(manifest->version_text, "4.8.0");
  EXPECT_EQ(manifest->notes, "Faster search.");
  EXPECT_EQ(manifest->pub_date, "2026-12-01T10:00:00Z");
  ASSERT_EQ(manifest->platforms.count("linux-x86_64"), 1u);
  EXPECT_EQ(manifest->platforms.at("linux-x86_64").url, "https://example.test/orlenta");
  // raw holds the JSON document, so fields can also be read by key.
  EXPECT_EQ(manifest->raw["notes"], "Faster search.");
}

TEST(Manifest, NotesAndDateAreOptional) {
  auto manifest = parse_manifest(R"({"version":"4.8.0","platforms":{}})");
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->notes, "");
  // An absent pub_date is an empty optional, while absent notes become an empty string.
  EXPECT_FALSE(manifest->pub_date);
}

TEST(Manifest, RefusesMalformedManifests) {
  // Each body breaks one rule: empty or non-object text, unterminated JSON, a missing version, a
  // non-string or non-semantic version, non-string notes, platforms that are not an object, or a
  // platform entry lacking a signature or not itself an object.
  for (const char* body : {
           "",
           "[]",
           "{\"version\":\"4.8.0\"",
           R"({"platforms":{}})",
           R"({"version":480,"platforms":{}})",
           R"({"version":"latest","platforms":{}})",
           R"({"version":"4.8.0","notes":7,"platforms":{}})",
           R"({"version":"4.8.0","platforms":[]})",
           R"({"version":"4.8.0","platforms":{"linux-x86_64":{"url":"https://x.test/a"}}})",
           R"({"version":"4.8.0","platforms":{"linux-x86_64":"https://x.test/a"}})",
       }) {
    auto manifest = parse_manifest(body);
    ASSERT_FALSE(manifest) << body;
    EXPECT_TRUE(manifest.status().message().starts_with("The update manifest is malformed")) << body;
  }
}

}  // namespace
}  // namespace orlenta::updater
