// The table `make build` packed from the content tree in use.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/table/mapped_file.h"
#include "content/table/serve.h"
#include "content/pack/sha256.h"
#include "content/table/table.h"

namespace orlenta::content {
namespace {

// Opens the table file the build placed in ORLENTA_PACK_DIR. Both members are optional because
// they are filled only after each open succeeds.
class SamplePack : public ::testing::Test {
 protected:
  void SetUp() override {
    auto file = MappedFile::open(ORLENTA_PACK_DIR "/orlenta.orlpack");
    ASSERT_TRUE(file.ok()) << file.status().message();
    file_.emplace(std::move(file).value());
    auto table = Table::open(file_->bytes());
    ASSERT_TRUE(table.ok()) << table.status().message();
    table_.emplace(std::move(table).value());
  }

  // Declared before table_, so it is destroyed after the table that reads its mapped bytes.
  std::optional<MappedFile> file_;
  std::optional<Table> table_;
};

// The root and client routes answer with the start document's body, and a chapter comes back as
// JSON naming its release.
TEST_F(SamplePack, AnswersTheStartDocumentAndAChapter) {
  const Response start = serve(*table_, "/index.html");
  ASSERT_EQ(start.status, 200);
  EXPECT_EQ(start.content_type, "text/html; charset=utf-8");
  for (const char* path : {"/", "/read/GEN/1", "/library"}) {
    EXPECT_EQ(serve(*table_, path).body, start.body) << path;
  }
  const Response chapter = serve(*table_, "/corpus/bsb-2026-09-05-m2-v1/JHN/1.json");
  EXPECT_EQ(chapter.status, 200);
  EXPECT_EQ(chapter.content_type, "application/json");
  const auto parsed = nlohmann::json::parse(chapter.body);
  EXPECT_EQ(parsed["releaseId"], "bsb-2026-09-05-m2-v1");
}

// Every packed file apart from index.html, /assets/ and the manifest itself must have a manifest
// entry equal to the SHA-256 of its decoded bytes. The final count shows the manifest lists no
// files beyond those in the table.
TEST_F(SamplePack, ManifestDigestOfEveryFileEqualsItsDecompressedBytes) {
  const auto entry = table_->find("/desktop-content.json");
  ASSERT_TRUE(entry);
  const auto manifest = nlohmann::json::parse(*table_->decode(*entry));
  const auto& files = manifest["files"];
  std::size_t interface_files = 0;
  for (std::size_t i = 0; i < table_->size(); ++i) {
    const auto file = table_->entry(i);
    ASSERT_TRUE(file);
    if (file->path == "/index.html" || file->path.starts_with("/assets/") ||
        file->path == "/desktop-content.json") {
      ++interface_files;
      continue;
    }
    const std::string key(file->path.substr(1));
    ASSERT_TRUE(files.contains(key)) << key;
    const auto bytes = table_->decode(*file);
    ASSERT_TRUE(bytes.ok()) << key;
    ASSERT_EQ(files[key], to_hex(sha256(std::as_bytes(std::span(*bytes))))) << key;
  }
  EXPECT_EQ(files.size() + interface_files, table_->size());
}

}  // namespace
}  // namespace orlenta::content
