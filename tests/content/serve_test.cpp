/*
 * Tests for serve(), which answers a request path from a packed Table with a status, content type,
 * headers and body. The Serve fixture packs one tree of interface files and assorted content once
 * per suite and shares the table across its tests. Those tests check which entry answers each
 * path, the security header on HTML only, brotli streams passed through unchanged, and the
 * decoded-entry cache. A table without index.html answers misses with 404 instead of the start
 * document.
 */
#include "content/table/serve.h"

#include <gtest/gtest.h>

#include "config/config.h"
#include "test_tree.h"

namespace orlenta::content {
namespace {

using testing::TempDir;
using testing::write_file;

const std::string kStart = "<!doctype html><title>start</title>";
const std::string kChapter = R"({"releaseId":"bsb-2026-09-05-m2-v1","chapter":1})";

class Serve : public ::testing::Test {
 protected:
  // The tree and table live on the heap behind static pointers, so they outlast each test.
  // TearDownTestSuite deletes packed_ before dir_, so the table goes before the folder it was
  // packed from.
  static void SetUpTestSuite() {
    dir_ = new TempDir();
    const auto& root = dir_->path();
    write_file(root / "interface/index.html", kStart);
    write_file(root / "interface/assets/index-abc.js", "export {};");
    write_file(root / "interface/assets/index-abc.css", "body{}");
    write_file(root / "content/corpus/bsb-2026-09-05-m2-v1/JHN/1.json", kChapter);
    write_file(root / "content/about/sources.html", "<p>sources</p>");
    write_file(root / "content/guide/index.html", "<p>guide</p>");
    write_file(root / "content/fonts/orlenta-ui-v1/serif.woff2", "wOF2");
    write_file(root / "content/fonts/orlenta-ui-v1/OFL.txt", "licence");
    write_file(root / "content/lexical/hebrew/LICENSE.md", "# Licence");
    write_file(root / "content/branding/calvenor-imprint-v1/imprint.png", "\x89PNG");
    write_file(root / "content/visuals/csntm-v1/assets/plate.jpg", "\xff\xd8\xff");
    write_file(root / "content/library/search/shard-1.bin", "\x1f\x8b");
    // A folder name with a space and a non-ASCII file name, requested later in percent-encoded
    // form.
    write_file(root / "content/library/a b/ü.json", "{\"encoded\":true}");
    // If packing fails this holds nullopt, which is why each test first asserts has_value.
    packed_ = new std::optional<testing::PackedTable>(testing::pack_and_open(root));
  }
  static void TearDownTestSuite() {
    delete packed_;
    delete dir_;
  }
  const Table& table() { return packed_->value().table; }

  static TempDir* dir_;
  static std::optional<testing::PackedTable>* packed_;
};

TempDir* Serve::dir_ = nullptr;
std::optional<testing::PackedTable>* Serve::packed_ = nullptr;

// Returns the value of the first header whose name matches exactly, case included, or nullopt.
std::optional<std::string> header(const Response& response, std::string_view name) {
  for (const auto& [key, value] : response.headers) {
    if (key == name) return value;
  }
  return std::nullopt;
}

struct ServeCase {
  std::string request;
  std::string body;          // expected body; empty: only the type is checked
  std::string content_type;
};

// Each request must give 200 with the listed type and body. The cases show the rules: query and
// fragment are dropped, a trailing slash is ignored, a folder serves its index.html, a name
// without an extension serves its .html file, and percent-escapes are decoded. Anything with no
// entry gets the start document, including empty, relative, dot-dot, NUL-holding and megabyte-long
// paths.
TEST_F(Serve, AnswersEachPathFromTheTable) {
  ASSERT_TRUE(packed_->has_value());
  const std::string start_type = "text/html; charset=utf-8";
  const ServeCase cases[] = {
      {"/", kStart, start_type},
      {"/index.html", kStart, start_type},
      {"/read/GEN/1", kStart, start_type},
      {"/read/JHN/3?translation=BSB&panel=greek", kStart, start_type},
      {"/library?view=lexicon#top", kStart, start_type},
      {"/corpus/bsb-2026-09-05-m2-v1/JHN/1.json", kChapter, "application/json"},
      {"/corpus/bsb-2026-09-05-m2-v1/JHN/1.json?v=2", kChapter, "application/json"},
      {"/corpus/bsb-2026-09-05-m2-v1/JHN/99.json", kStart, start_type},
      {"/about/sources", "<p>sources</p>", start_type},
      {"/guide", "<p>guide</p>", start_type},
      {"/guide/", "<p>guide</p>", start_type},
      {"/guide/?panel=greek", "<p>guide</p>", start_type},
      {"/about/sources/", "<p>sources</p>", start_type},
      {"/corpus/bsb-2026-09-05-m2-v1/JHN/1.json/", kChapter, "application/json"},
      {"//", kStart, start_type},
      {"/library/a%20b/%C3%BC.json", "{\"encoded\":true}", "application/json"},
      {"/assets/index-abc.js", "export {};", "text/javascript; charset=utf-8"},
      {"/assets/index-abc.css", "body{}", "text/css; charset=utf-8"},
      {"/fonts/orlenta-ui-v1/serif.woff2", "wOF2", "font/woff2"},
      {"/fonts/orlenta-ui-v1/OFL.txt", "licence", "text/plain; charset=utf-8"},
      {"/lexical/hebrew/LICENSE.md", "# Licence", "text/markdown; charset=utf-8"},
      {"/branding/calvenor-imprint-v1/imprint.png", "\x89PNG", "image/png"},
      {"/visuals/csntm-v1/assets/plate.jpg", "\xff\xd8\xff", "image/jpeg"},
      {"/library/search/shard-1.bin", "\x1f\x8b", "application/octet-stream"},
      // Whatever the path holds, it is only a key: none of these reaches the disk.
      {"/../../../../etc/passwd", kStart, start_type},
      {"/corpus/../index.html", kStart, start_type},
      {"/%2e%2e/%2e%2e/etc/passwd", kStart, start_type},
      {std::string("/index.html\0.json", 17), kStart, start_type},
      {"/%00", kStart, start_type},
      {"/%zz%", kStart, start_type},
      {"/" + std::string(1 << 20, 'a'), kStart, start_type},
      {"", kStart, start_type},
      {"index.html", kStart, start_type},
  };
  for (const ServeCase& c : cases) {
    const Response response = serve(table(), c.request);
    // substr(0, 80) keeps the long-path case's failure output short.
    EXPECT_EQ(response.status, 200) << c.request.substr(0, 80);
    EXPECT_EQ(response.content_type, c.content_type) << c.request.substr(0, 80);
    EXPECT_EQ(response.body, c.body) << c.request.substr(0, 80);
  }
}

// Only HTML answers, client routes and content pages included, carry Content-Security-Policy with
// the configured value.
TEST_F(Serve, HtmlCarriesTheSecurityPolicyAndNothingElseDoes) {
  ASSERT_TRUE(packed_->has_value());
  for (const char* html : {"/", "/read/GEN/1", "/about/sources"}) {
    const Response response = serve(table(), html);
    EXPECT_EQ(header(response, "Content-Security-Policy"), config::kContentSecurityPolicy) << html;
  }
  for (const char* other : {"/corpus/bsb-2026-09-05-m2-v1/JHN/1.json", "/assets/index-abc.js",
                            "/assets/index-abc.css", "/fonts/orlenta-ui-v1/serif.woff2"}) {
    EXPECT_FALSE(header(serve(table(), other), "Content-Security-Policy")) << other;
  }
}

// With brotli accepted, the body is a view of the entry's stored stream, with no body_owner and
// Content-Encoding: br. Type and policy header follow the stored entry's kind, even when the
// request resolved through a query, a route fallback or a folder index.
TEST_F(Serve, AClientThatTakesBrotliGetsTheStoredStreamAsItIs) {
  ASSERT_TRUE(packed_->has_value());
  struct Case {
    std::string request;
    std::string stored_path;  // the entry whose stream answers it
  };
  const Case cases[] = {
      {"/corpus/bsb-2026-09-05-m2-v1/JHN/1.json?v=2", "/corpus/bsb-2026-09-05-m2-v1/JHN/1.json"},
      {"/read/JHN/3", "/index.html"},
      {"/guide/", "/guide/index.html"},
      {"/fonts/orlenta-ui-v1/serif.woff2", "/fonts/orlenta-ui-v1/serif.woff2"},
  };
  for (const Case& c : cases) {
    const std::optional<EntryRef> entry = table().find(c.stored_path);
    ASSERT_TRUE(entry) << c.stored_path;
    const Response response = serve(table(), c.request, {.brotli = true, .cache = nullptr});
    EXPECT_EQ(response.status, 200) << c.request;
    EXPECT_EQ(response.content_type, content_type(entry->kind)) << c.request;
    EXPECT_EQ(header(response, "Content-Encoding"), "br") << c.request;
    // Equal pointers and sizes show the stream was neither copied nor decoded.
    EXPECT_EQ(response.body.data(), reinterpret_cast<const char*>(entry->blob.data())) << c.request;
    EXPECT_EQ(response.body.size(), entry->blob.size()) << c.request;
    EXPECT_FALSE(response.body_owner) << c.request;
    EXPECT_EQ(header(response, "Content-Security-Policy").has_value(), entry->kind == FileKind::html);
  }
  // Without "br" the answer is decoded and says no coding.
  const Response plain = serve(table(), "/corpus/bsb-2026-09-05-m2-v1/JHN/1.json");
  EXPECT_EQ(plain.body, kChapter);
  EXPECT_FALSE(header(plain, "Content-Encoding"));
}

// The second request differs only by its query string yet gets the first one's buffer, and the
// cache then holds exactly the chapter's decoded size.
TEST_F(Serve, DecodesAnEntryOnceWhileTheCacheHoldsIt) {
  ASSERT_TRUE(packed_->has_value());
  DecodedCache cache(kDecodedCacheBytes);
  const ServeOptions cached{.brotli = false, .cache = &cache};
  const Response first = serve(table(), "/corpus/bsb-2026-09-05-m2-v1/JHN/1.json", cached);
  const Response again = serve(table(), "/corpus/bsb-2026-09-05-m2-v1/JHN/1.json?again", cached);
  EXPECT_EQ(first.body, kChapter);
  EXPECT_EQ(again.body.data(), first.body.data());  // the same decoded bytes, not a second decode
  EXPECT_EQ(cache.size_bytes(), kChapter.size());
  // Every path answers as it does without a cache.
  for (const char* path : {"/", "/read/GEN/1", "/guide/", "/assets/index-abc.js", "/library/a%20b/%C3%BC.json"}) {
    EXPECT_EQ(serve(table(), path, cached).body, serve(table(), path).body) << path;
  }
}

// The interface folder is created but left empty, so there is no start document.
TEST(ServeWithoutStartDocument, AMissIsNotFound) {
  TempDir dir;
  write_file(dir / "content/data/a.json", "{}");
  std::filesystem::create_directories(dir / "interface");
  auto packed = testing::pack_and_open(dir.path());
  ASSERT_TRUE(packed);
  EXPECT_EQ(serve(packed->table, "/data/a.json").status, 200);
  EXPECT_EQ(serve(packed->table, "/").status, 404);
  EXPECT_EQ(serve(packed->table, "/read/GEN/1").status, 404);
}

}  // namespace
}  // namespace orlenta::content
