/*
 * Builds small content trees on disk, packs or reads them, and checks the desktop-content.json
 * manifest: which release lands in which family, the order of its keys, the SHA-256 listed for
 * each data file, and the failure each malformed release gives. write_release_tree serves the
 * first two tests. The failure cases write their own trees directly under the content directory
 * and call build_manifest without packing.
 */
#include "content/pack/build_manifest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/pack/sha256.h"
#include "test_tree.h"

namespace orlenta::content {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using testing::TempDir;
using testing::write_file;
using testing::write_interface;

// Hex strings of a SHA-256 digest's length, 64 characters, which the registries carry and the
// manifest must repeat unchanged.
const std::string kDigestA(64, 'a');
const std::string kDigestB(64, 'b');

// Writes at least one release of every family: three for editions, two for otEditions, and three
// source editions from two releases. It adds analysis, two lexical releases and two visual
// registries, then the interface.
void write_release_tree(const fs::path& root) {
  const fs::path corpus = root / "content/corpus";
  // Written in an order unlike the manifest's, to show the order comes from the edition lists.
  write_file(corpus / "ylt-2026-09-05-m2-v1/manifest.json", R"({"editionId":"YLT"})");
  write_file(corpus / "ylt-2026-09-05-m2-v1/MAT/1.json", "{}");
  write_file(corpus / "bsb-2026-09-05-m2-v1/manifest.json", R"({"editionId":"BSB"})");
  write_file(corpus / "bsb-2026-09-05-m2-v1/JHN/1.json", "{}");
  write_file(corpus / "n1904-2026-09-05-m2-v1/manifest.json", R"({"editionId":"N1904"})");
  write_file(corpus / "n1904-2026-09-05-m2-v1/JHN/1.json", "{}");
  // This release manifest also names its releaseId, which matches its directory name.
  write_file(corpus / "bsb-ot-2026-10-07-v1/manifest.json",
             R"({"editionId":"BSB","releaseId":"bsb-ot-2026-10-07-v1"})");
  write_file(corpus / "bsb-ot-2026-10-07-v1/GEN/1.json", "{}");
  write_file(corpus / "msb-ot-2026-10-07-v1/manifest.json", R"({"editionId":"MSB"})");
  write_file(corpus / "msb-ot-2026-10-07-v1/RUT/1.json", "{}");
  write_file(corpus / "lxx2012-2026-10-09-v2/manifest.json", R"({"editionId":"LXX2012"})");
  write_file(corpus / "lxx2012-2026-10-09-v2/books/GEN/1.json", "{}");
  // This release has no manifest. The expected sourceEditions still list WLC and CVUL, the names
  // of these subdirectories, both under this one releaseId.
  write_file(corpus / "original-languages-2026-10-09-v1/WLC/books/GEN.json", "{}");
  write_file(corpus / "original-languages-2026-10-09-v1/CVUL/books/GEN.json", "{}");
  write_file(root / "content/analysis/nestle-analysis-1.3-m3-v1/manifest.json", "{}");
  // There are two lexical releases, yet the expected manifest names only dodson-2010-v6 under
  // lexical.
  write_file(root / "content/lexical/dodson-2010-v6/manifest.json", "{}");
  write_file(root / "content/lexical/abbott-smith-1922-2026-10-14-v1/manifest.json", "{}");
  // The registries are written in the reverse of the order the expected visuals list gives.
  write_file(root / "content/visuals/csntm-sinaiticus-additions-2026-10-11-v2/registry.json",
             R"({"editorialReview":{"candidateSha256":")" + kDigestB + R"("}})");
  write_file(root / "content/visuals/csntm-2026-09-12-v1/registry.json",
             R"({"editorialReview":{"candidateSha256":")" + kDigestA + R"("}})");
  write_interface(root);
}

// Returns a null Json when the table has no manifest entry, so the comparisons below fail instead
// of crashing. The manifest is parsed from the entry's decoded bytes.
Json manifest_of(const testing::PackedTable& packed) {
  const auto entry = packed.table.find("/desktop-content.json");
  if (!entry) return {};
  return Json::parse(*packed.table.decode(*entry));
}

TEST(BuildManifest, ListsTheEditionsAndReleasesTheTreeHolds) {
  TempDir dir;
  write_release_tree(dir.path());
  auto packed = testing::pack_and_open(dir.path());
  ASSERT_TRUE(packed);
  const Json manifest = manifest_of(*packed);
  EXPECT_EQ(manifest["schemaVersion"], 1);
  // BSB comes first although YLT was written first.
  EXPECT_EQ(manifest["editions"], Json::parse(R"([
    {"editionId":"BSB","releaseId":"bsb-2026-09-05-m2-v1"},
    {"editionId":"YLT","releaseId":"ylt-2026-09-05-m2-v1"},
    {"editionId":"N1904","releaseId":"n1904-2026-09-05-m2-v1"}])"));
  EXPECT_EQ(manifest["otEditions"], Json::parse(R"([
    {"editionId":"BSB","releaseId":"bsb-ot-2026-10-07-v1"},
    {"editionId":"MSB","releaseId":"msb-ot-2026-10-07-v1"}])"));
  EXPECT_EQ(manifest["sourceEditions"], Json::parse(R"([
    {"editionId":"LXX2012","releaseId":"lxx2012-2026-10-09-v2"},
    {"editionId":"WLC","releaseId":"original-languages-2026-10-09-v1"},
    {"editionId":"CVUL","releaseId":"original-languages-2026-10-09-v1"}])"));
  EXPECT_EQ(manifest["analysis"], "nestle-analysis-1.3-m3-v1");
  EXPECT_EQ(manifest["lexical"], "dodson-2010-v6");
  EXPECT_EQ(manifest["visuals"], Json::parse(R"([
    {"releaseId":"csntm-2026-09-12-v1","candidateSha256":")" + kDigestA + R"("},
    {"releaseId":"csntm-sinaiticus-additions-2026-10-11-v2","candidateSha256":")" + kDigestB + R"("}])"));
  // ordered_json keeps keys in the order of the JSON text. This pins the order in which the
  // manifest is written, with files last.
  std::vector<std::string> keys;
  for (const auto& [key, value] : manifest.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"schemaVersion", "editions", "otEditions", "sourceEditions",
                                            "analysis", "lexical", "visuals", "files"}));
}

TEST(BuildManifest, EveryDataFileIsListedWithTheDigestOfItsBytes) {
  TempDir dir;
  write_release_tree(dir.path());
  auto packed = testing::pack_and_open(dir.path());
  ASSERT_TRUE(packed);
  // The 4 counts index.html, the manifest, and the files write_interface places under /assets/. It
  // holds only while that helper writes two of them.
  const Json files = manifest_of(*packed)["files"];
  // Every entry but the start document, the interface's assets and the manifest itself.
  EXPECT_EQ(files.size(), packed->table.size() - 4);
  EXPECT_FALSE(files.contains("index.html"));
  EXPECT_FALSE(files.contains("desktop-content.json"));
  for (std::size_t i = 0; i < packed->table.size(); ++i) {
    const auto entry = packed->table.entry(i);
    ASSERT_TRUE(entry);
    // Table paths start with a slash and manifest keys do not. For example,
    // /corpus/bsb-2026-09-05-m2-v1/JHN/1.json is listed as corpus/bsb-2026-09-05-m2-v1/JHN/1.json.
    const std::string key(entry->path.substr(1));
    if (entry->path == "/index.html" || entry->path.starts_with("/assets/") ||
        entry->path == "/desktop-content.json") {
      continue;
    }
    ASSERT_TRUE(files.contains(key)) << key;
    const std::string bytes = *packed->table.decode(*entry);
    // The digest is taken over the decoded bytes and compared as hex.
    EXPECT_EQ(files[key], to_hex(sha256(std::as_bytes(std::span(bytes))))) << key;
  }
}

// With a single corpus release, the list families come out as empty arrays and the single-valued
// ones as absent keys. files is an empty object even though a chapter file is on disk.
TEST(BuildManifest, AbsentFamiliesAreLeftOut) {
  TempDir dir;
  write_file(dir / "content/corpus/bsb-2026-09-05-m2-v1/manifest.json", R"({"editionId":"BSB"})");
  write_file(dir / "content/corpus/bsb-2026-09-05-m2-v1/JHN/1.json", "{}");
  const auto manifest = build_manifest(dir / "content", {});
  ASSERT_TRUE(manifest.ok()) << manifest.status().message();
  const Json parsed = Json::parse(*manifest);
  EXPECT_EQ(parsed["otEditions"], Json::array());
  EXPECT_EQ(parsed["sourceEditions"], Json::array());
  EXPECT_EQ(parsed["visuals"], Json::array());
  EXPECT_FALSE(parsed.contains("analysis"));
  EXPECT_FALSE(parsed.contains("lexical"));
  EXPECT_EQ(parsed["files"], Json::object());
}

// One malformed tree. name becomes the test name, make writes the tree under the content
// directory, and expected must appear somewhere in the error message.
struct BadReleaseCase {
  std::string name;
  void (*make)(const fs::path& content);
  std::string expected;
};

// gtest calls this to print a failing parameter, so the case name shows instead of the struct's
// raw bytes.
void PrintTo(const BadReleaseCase& c, std::ostream* os) { *os << c.name; }

const BadReleaseCase kBadReleases[] = {
    {"two_releases_of_one_edition",
     [](const fs::path& content) {
       // Two releases share the editionId BSB in one family. The message names both, in this
       // order.
       for (const char* release : {"bsb-2026-09-05-m2-v1", "bsb-2026-12-01-m3-v1"}) {
         write_file(content / "corpus" / release / "manifest.json", R"({"editionId":"BSB"})");
         write_file(content / "corpus" / release / "JHN/1.json", "{}");
       }
     },
     "two releases for BSB in editions: bsb-2026-09-05-m2-v1 and bsb-2026-12-01-m3-v1"},
    {"release_manifest_not_json",
     [](const fs::path& content) {
       write_file(content / "corpus/bsb-2026-09-05-m2-v1/manifest.json", "{not json");
     },
     "manifest.json: not valid JSON"},
    {"release_manifest_an_array",
     [](const fs::path& content) { write_file(content / "corpus/bsb-2026-09-05-m2-v1/manifest.json", "[]"); },
     "bsb-2026-09-05-m2-v1/manifest.json: not a JSON object"},
    {"release_manifest_a_string",
     [](const fs::path& content) { write_file(content / "corpus/bsb-2026-09-05-m2-v1/manifest.json", "\"x\""); },
     "bsb-2026-09-05-m2-v1/manifest.json: not a JSON object"},
    {"release_manifest_a_number",
     [](const fs::path& content) { write_file(content / "corpus/bsb-2026-09-05-m2-v1/manifest.json", "3"); },
     "bsb-2026-09-05-m2-v1/manifest.json: not a JSON object"},
    {"release_manifest_null",
     [](const fs::path& content) { write_file(content / "corpus/bsb-2026-09-05-m2-v1/manifest.json", "null"); },
     "bsb-2026-09-05-m2-v1/manifest.json: not a JSON object"},
    {"registry_an_array",
     [](const fs::path& content) { write_file(content / "visuals/csntm-2026-09-12-v1/registry.json", "[1]"); },
     "csntm-2026-09-12-v1/registry.json: not a JSON object"},
    {"registry_without_digest",
     [](const fs::path& content) {
       // editorialReview is present but carries no candidateSha256.
       write_file(content / "visuals/csntm-2026-09-12-v1/registry.json", R"({"editorialReview":{}})");
     },
     "registry.json: editorialReview.candidateSha256 is not a SHA-256 digest"},
};

class BadRelease : public ::testing::TestWithParam<BadReleaseCase> {};

TEST_P(BadRelease, FailsWithThePathAndReason) {
  TempDir dir;
  GetParam().make(dir / "content");
  const auto manifest = build_manifest(dir / "content", {});
  ASSERT_FALSE(manifest.ok());
  // A substring match, so the message may hold more of the path before the expected text.
  EXPECT_NE(manifest.status().message().find(GetParam().expected), std::string::npos)
      << manifest.status().message();
}

// The lambda gives each case its name as the test-name suffix. gtest accepts only letters, digits
// and underscores there, which the names keep to.
INSTANTIATE_TEST_SUITE_P(Cases, BadRelease, ::testing::ValuesIn(kBadReleases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orlenta::content
