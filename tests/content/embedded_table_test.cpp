// The table linked into this executable's read-only data answers lookups with no file read.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "content/table/embedded.h"
#include "content/table/serve.h"
#include "content/table/table.h"

namespace orlenta::content {
namespace {

// dladdr reports the file mapped at the table's address. Matching that file with /proc/self/exe
// shows the bytes sit in the executable itself, not in a loaded library. Linux only.
TEST(EmbeddedTable, LivesInTheExecutableImage) {
  const auto bytes = embedded_table_bytes();
  ASSERT_GT(bytes.size(), 0u);
  Dl_info info{};
  ASSERT_NE(::dladdr(bytes.data(), &info), 0);
  const auto exe = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(std::filesystem::weakly_canonical(info.dli_fname), exe);
}

// Relies on the content this build embeds: chapter 1 of John in that BSB release is present and
// chapter 2 is not. serve answers the reader route /read/JHN/1 with the start document's HTML and
// status 200.
TEST(EmbeddedTable, AnswersLookupsAndRequests) {
  const auto table = Table::open(embedded_table_bytes());
  ASSERT_TRUE(table.ok()) << table.status().message();
  const auto chapter = table->find("/corpus/bsb-2026-09-05-m2-v1/JHN/1.json");
  ASSERT_TRUE(chapter);
  const auto text = table->decode(*chapter);
  ASSERT_TRUE(text.ok());
  EXPECT_NE(text->find("In the beginning was the Word"), std::string::npos);
  EXPECT_TRUE(table->find("/desktop-content.json"));
  EXPECT_FALSE(table->find("/corpus/bsb-2026-09-05-m2-v1/JHN/2.json"));

  const Response start = serve(*table, "/read/JHN/1");
  EXPECT_EQ(start.status, 200);
  EXPECT_EQ(start.content_type, "text/html; charset=utf-8");
  EXPECT_NE(start.body.find("<title>Orlenta</title>"), std::string::npos);
}

}  // namespace
}  // namespace orlenta::content
