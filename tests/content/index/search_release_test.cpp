/*
 * Builds a small content tree with documents in every collection, runs build_search_release on it
 * and reads back the gzip-wrapped JSON files of the release. Each collection file lists its
 * documents and a table of global block numbers. Each excerpt shard holds the blocks' text, and
 * each of a collection's 32 term shards holds base64 postings that point into that block table.
 * The tests check those links against a fresh tokenization of the excerpts and the manifest's
 * hashes against the bytes on disk. They also check identical output across thread counts and
 * cache use, reruns that write nothing, and failures that leave an earlier release as it was.
 */
#include "content/index/search_release.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>

#include "content/index/gzip.h"
#include "content/index/posting_list.h"
#include "content/index/term_bucket.h"
#include "content/index/tokenizer.h"
#include "content/pack/sha256.h"
#include "../test_tree.h"

namespace orlenta::content::search {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::read_whole_file;
using testing::TempDir;
using testing::write_file;

// Source directories, relative to the content tree, of the collections the build reads. Studies
// keep an index.json beside articles/, and commentaries keep one file per book and chapter.
const std::string kGreek = "qv/qv-studies-2026-11-07-v9";
const std::string kHebrew = "qv/hebrew-studies-2026-11-07-v5";
const std::string kLenski = "commentaries/lenski-2026-10-08-v1/chapters";
const std::string kKd = "commentaries/kd-2026-10-08-v1/chapters";
const std::string kArticles = "library/encyclopedias/encyclopedias-2026-10-16-v2/articles";

void write_json(const fs::path& file, const json& value) { write_file(file, value.dump(1)); }

// Takes the object by value, so the caller's JSON keeps the field; it builds a source that lacks
// one required field.
json without(json object, const char* field) {
  object.erase(field);
  return object;
}

// A study article file. The build finds it at articles/<slug>.json from the slug in the index, and
// its Markdown becomes several blocks after the title block.
json study_article(const std::string& release, const std::string& slug, const std::string& title,
                   const std::string& markdown) {
  return {{"schemaVersion", 2},
          {"releaseId", release},
          {"article", {{"slug", slug}, {"title", title}, {"author", "A. Tavelin"}, {"markdown", markdown}}}};
}

// A commentary chapter. Book and chapter must agree with the file's path, as the malformed-source
// cases show, and each paragraph becomes one block after the title block.
json chapter(const std::string& release, const std::string& book, int number, const std::string& name,
             const std::vector<std::string>& paragraphs) {
  return {{"schemaVersion", 1}, {"releaseId", release}, {"book", book},       {"chapter", number},
          {"name", name},       {"introEnd", 0},        {"paragraphs", paragraphs}, {"sections", json::array()}};
}

json article(const std::string& work, const std::string& id, const std::string& label,
             const std::vector<std::string>& paragraphs) {
  return {{"schemaVersion", 1}, {"releaseId", "encyclopedias-2026-10-16-v2"}, {"work", work}, {"id", id},
          {"title", label},     {"label", label},                             {"paragraphs", paragraphs}};
}

// A comparison unit for editorial/variants.json. `extra` is merged over the defaults with
// json::update, so it can replace keys. candidate-02 replaces the presentation and empties the
// byline, and its document then takes the author field and links to the notes panel instead of
// compare.
json unit(const std::string& id, const std::string& start, const std::string& end, const json& extra) {
  // sourceObservation has two paragraphs and interpretation one, so each unit yields four blocks
  // with its title.
  json u = {{"id", id},
            {"title", "Forgiveness of sins in " + start},
            {"ranges", {{{"start", start}, {"end", end}}}},
            {"status", "approved"},
            {"author", "R. Reviewer"},
            {"byline", "Calvenor"},
            {"significance",
             {{"sourceObservation", "The editions print **forgiveness** of sins [S1].\n\nA second paragraph."},
              {"interpretation", "*Forgiveness* of sins, not baptism [S2, C1]."}}}};
  u.update(extra);
  return u;
}

// A tree with every collection: two documents or more where order and numbering matter.
void write_tree(const fs::path& root) {
  // README.md belongs to no collection; the manifest test expects it to be neither indexed nor
  // listed among the inputs.
  write_file(root / "README.md", "documentation");
  write_json(root / kGreek / "index.json",
             {{"schemaVersion", 2}, {"releaseId", "qv-studies-2026-11-07-v9"},
              {"articles", {{{"slug", "agape"}}, {{"slug", "logos"}}}}});
  write_json(root / kGreek / "articles/agape.json",
             study_article("qv-studies-2026-11-07-v9", "agape", "Agapē (ἀγάπη)",
                           "<!-- source -->\n# Love\n\nἈγάπη is *love*; forgiveness of sins follows.\n\n- baptism\n- "
                           "forgiveness\n"));
  write_json(root / kGreek / "articles/logos.json",
             study_article("qv-studies-2026-11-07-v9", "logos", "Logos (λόγος)", "ΛΟΓΟΣ and λόγος: the word."));
  write_json(root / kHebrew / "index.json",
             {{"schemaVersion", 2}, {"releaseId", "hebrew-studies-2026-11-07-v5"}, {"articles", {{{"slug", "chesed"}}}}});
  write_json(root / kHebrew / "articles/chesed.json",
             study_article("hebrew-studies-2026-11-07-v5", "chesed", "Chesed (חֶסֶד)", "חֶסֶד is loyal love."));
  write_json(root / "editorial/variants.json",
             {{"schemaVersion", 1},
              {"units", {unit("candidate-01", "JHN.7.53", "JHN.8.11", json::object()),
                         unit("candidate-02", "MRK.16.9", "MRK.16.9",
                              {{"presentation", "publisher-note"}, {"byline", ""}})}}});
  // Chapters are written out of order (JHN 10 before JHN 2, Ruth before Genesis). The expected
  // rows put MAT 1, JHN 2 and JHN 10 in that order and GEN before RUT, so sorting by file name or
  // by write order would fail.
  write_json(root / kLenski / "JHN/10.json",
             chapter("lenski-2026-10-08-v1", "JHN", 10, "John", {"I am the good shepherd.", "Forgiveness of sins."}));
  write_json(root / kLenski / "JHN/2.json", chapter("lenski-2026-10-08-v1", "JHN", 2, "John", {"Water into wine."}));
  write_json(root / kLenski / "MAT/1.json", chapter("lenski-2026-10-08-v1", "MAT", 1, "Matthew", {"The genealogy."}));
  write_json(root / kKd / "RUT/1.json", chapter("kd-2026-10-08-v1", "RUT", 1, "Ruth", {"Ruth and Naomi."}));
  write_json(root / kKd / "GEN/1.json",
             chapter("kd-2026-10-08-v1", "GEN", 1, "Genesis", {"In the beginning ברא אֱלֹהִ֑ים.", "Light."}));
  // front-matter and v1-aaron land in different excerpt shards (isbe-f, isbe-v), one shard per
  // first letter of the entry id. The front matter's tab-separated line is indexed like any
  // paragraph.
  write_json(root / kArticles / "isbe/v1-aaron.json", article("isbe", "v1-aaron", "Aaron", {"Brother of Moses."}));
  write_json(root / kArticles / "isbe/front-matter.json",
             article("isbe", "front-matter", "Front matter", {"LIST OF ABBREVIATIONS", "AV\tAuthorized Version"}));
  write_json(root / kArticles / "lutheran/absolution.json",
             article("lutheran", "absolution", "Absolution", {"Forgiveness of sins pronounced."}));
}

// Every run in the same dir shares dir/cache, so a later run can reuse the compressed streams of
// an earlier one; `out` names the output directory below dir.
IndexOptions options_for(const TempDir& dir, const std::string& out, unsigned threads = 2) {
  return {.content_dir = dir / "content", .out_dir = dir / out, .cache_dir = dir / "cache", .threads = threads};
}

fs::path release_in(const fs::path& out) { return out / kReleaseDir; }

// A .bin file's JSON; its gzip trailer gives the raw length.
json read_bin(const fs::path& file) {
  const std::string stored = read_whole_file(file);
  // 18 bytes is the smallest gzip member: a 10-byte header and an 8-byte trailer.
  EXPECT_GE(stored.size(), 18u) << file;
  std::size_t raw_length = 0;
  // ISIZE, the trailer's last four bytes, is little-endian. Reading from the last byte down shifts
  // the most significant byte in first; bytes 2A 01 00 00 give 0x012A = 298.
  for (int i = 3; i >= 0; --i) raw_length = raw_length << 8 | static_cast<unsigned char>(stored[stored.size() - 4 + i]);
  Result<std::string> raw = gzip_decode(std::as_bytes(std::span(stored)), raw_length);
  EXPECT_TRUE(raw.ok()) << file;
  // A failed decode has already failed the test, and the null JSON returned lets the caller
  // continue.
  return raw.ok() ? json::parse(*raw) : json();
}

// Every regular file below `dir` with its bytes.
std::map<std::string, std::string> files_below(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    // Keys are relative paths with '/' separators, so two trees compare equal only when they hold
    // the same files with the same bytes.
    if (entry.is_regular_file()) files[entry.path().lexically_relative(dir).generic_string()] = read_whole_file(entry.path());
  }
  return files;
}

// Lower-case hex SHA-256, the form the manifest stores for files, inputs and implementation.
std::string sha256_hex(const std::string& bytes) { return to_hex(sha256(std::as_bytes(std::span(bytes)))); }

using Postings = std::map<std::string, std::vector<Posting>>;

TEST(SearchRelease, DocumentsOfEveryCollectionInOrderWithTheirFields) {
  TempDir dir;
  write_tree(dir / "content");
  ASSERT_TRUE(build_search_release(options_for(dir, "out")).ok());
  const fs::path release = release_in(dir / "out");
  // One expected document: its index in the collection file's documents array, the fields that
  // file stores, the excerpt shard with its text and its block count, the title block included.
  struct Row {
    const char* collection;
    std::size_t number;
    const char* id;
    const char* title;
    const char* author;
    const char* book;
    const char* source_url;
    const char* shard;
    std::size_t blocks;
  };
  // agape's 5 blocks are the title, the heading, the paragraph and the two list items; the HTML
  // comment yields none, which is why agape[2] below is the paragraph. Studies keep index order,
  // comparisons keep the units' order, and commentaries go in book order and numeric chapter
  // order.
  const Row rows[] = {
      {"greek", 0, "greek:agape", "Agapē (ἀγάπη)", "A. Tavelin", "", "/library?view=articles&article=agape",
       "text/greek.bin", 5},
      {"greek", 1, "greek:logos", "Logos (λόγος)", "A. Tavelin", "", "/library?view=articles&article=logos",
       "text/greek.bin", 2},
      {"hebrew", 0, "hebrew:chesed", "Chesed (חֶסֶד)", "A. Tavelin", "", "/library?view=hebrew&article=chesed",
       "text/hebrew.bin", 2},
      {"comparisons", 0, "comparisons:candidate-01", "Forgiveness of sins in JHN.7.53", "Calvenor", "JHN",
       "/read/JHN/7?translation=BSB&passage=JHN.7.53-JHN.8.11&panel=compare&unit=candidate-01",
       "text/comparisons.bin", 4},
      {"comparisons", 1, "comparisons:candidate-02", "Forgiveness of sins in MRK.16.9", "R. Reviewer", "MRK",
       "/read/MRK/16?translation=BSB&passage=MRK.16.9&panel=notes&unit=candidate-02", "text/comparisons.bin", 4},
      {"lenski", 0, "lenski:MAT:1", "Matthew · chapter 1", "R. C. H. Lenski", "MAT",
       "/library?view=commentaries&commentary=lenski&commentaryBook=MAT&commentaryChapter=1", "text/lenski-MAT.bin", 2},
      {"lenski", 1, "lenski:JHN:2", "John · chapter 2", "R. C. H. Lenski", "JHN",
       "/library?view=commentaries&commentary=lenski&commentaryBook=JHN&commentaryChapter=2", "text/lenski-JHN.bin", 2},
      {"lenski", 2, "lenski:JHN:10", "John · chapter 10", "R. C. H. Lenski", "JHN",
       "/library?view=commentaries&commentary=lenski&commentaryBook=JHN&commentaryChapter=10", "text/lenski-JHN.bin", 3},
      {"kd", 0, "kd:GEN:1", "Genesis · source chapter group 1", "C. F. Keil and F. Delitzsch", "GEN",
       "/library?view=commentaries&commentary=kd&commentaryBook=GEN&commentaryChapter=1", "text/kd-GEN.bin", 3},
      {"kd", 1, "kd:RUT:1", "Ruth · source chapter group 1", "C. F. Keil and F. Delitzsch", "RUT",
       "/library?view=commentaries&commentary=kd&commentaryBook=RUT&commentaryChapter=1", "text/kd-RUT.bin", 2},
      {"isbe", 0, "isbe:front-matter", "Front matter", "James Orr, general editor", "",
       "/library?view=encyclopedias&work=isbe&entry=front-matter", "text/isbe-f.bin", 3},
      {"isbe", 1, "isbe:v1-aaron", "Aaron", "James Orr, general editor", "",
       "/library?view=encyclopedias&work=isbe&entry=v1-aaron", "text/isbe-v.bin", 2},
      {"lutheran", 0, "lutheran:absolution", "Absolution", "Henry Eyster Jacobs and John A. W. Haas, editors", "",
       "/library?view=encyclopedias&work=lutheran&entry=absolution", "text/lutheran-a.bin", 2},
  };
  std::map<std::string, json> files;
  // Each collection file is read once; a row then indexes its documents by number.
  for (const std::string_view key : kCollectionKeys) files[std::string(key)] = read_bin(release / (std::string(key) + ".bin"));
  for (const Row& row : rows) {
    const json& file = files.at(row.collection);
    ASSERT_LT(row.number, file["documents"].size()) << row.id;
    const json& document = file["documents"][row.number];
    EXPECT_EQ(document["id"], row.id);
    EXPECT_EQ(document["title"], row.title) << row.id;
    EXPECT_EQ(document["author"], row.author) << row.id;
    EXPECT_EQ(document["book"], row.book) << row.id;
    EXPECT_EQ(document["sourceUrl"], row.source_url) << row.id;
    EXPECT_EQ(document["shard"], row.shard) << row.id;
    EXPECT_EQ(document["collection"], row.collection) << row.id;
    EXPECT_EQ(document["blocks"], row.blocks) << row.id;
    EXPECT_FALSE(document["notice"].get<std::string>().empty()) << row.id;
    EXPECT_TRUE(document["release"].is_string()) << row.id;
    // Excerpt shards are shared by several documents, so the same shard may be read once per row.
    const json excerpts = read_bin(release / row.shard);
    const json& blocks = excerpts["documents"][row.id];
    ASSERT_EQ(blocks.size(), row.blocks) << row.id;
    EXPECT_EQ(blocks[0], json({{"text", row.title}})) << "block 0 is the title";
  }
  // Blocks are the paragraphs as written, with Markdown for studies and comparisons.
  const json kd = read_bin(release / "text/kd-GEN.bin")["documents"]["kd:GEN:1"];
  // A commentary block carries only text; the whole-object equality proves there is no markdown
  // key.
  EXPECT_EQ(kd[1], json({{"text", "In the beginning ברא אֱלֹהִ֑ים."}}));
  const json agape = read_bin(release / "text/greek.bin")["documents"]["greek:agape"];
  // text drops the emphasis markers, and markdown keeps the paragraph as written.
  EXPECT_EQ(agape[2], json({{"text", "Ἀγάπη is love; forgiveness of sins follows."},
                            {"markdown", "Ἀγάπη is *love*; forgiveness of sins follows."}}));
  const json unit = read_bin(release / "text/comparisons.bin")["documents"]["comparisons:candidate-01"];
  // The markdown of a comparison block escapes the brackets and the final period, while text shows
  // the plain words.
  EXPECT_EQ(unit[1], json({{"text", "The editions print forgiveness of sins [S1]."},
                           {"markdown", "The editions print **forgiveness** of sins \\[S1\\]\\."}}));
  for (const auto& [key, file] : files) {
    EXPECT_EQ(file["schemaVersion"], 1) << key;
    EXPECT_EQ(file["releaseId"], kReleaseId) << key;
    EXPECT_EQ(file["collection"], key);
    // A collection file carries no postings of its own. Its terms live in kBucketCount shard files
    // named terms/<key>-<bucket>.bin, and the last one is checked by name.
    EXPECT_EQ(file["postings"], json::object()) << key;
    ASSERT_EQ(file["postingShards"].size(), kBucketCount) << key;
    EXPECT_EQ(file["postingShards"][31], "terms/" + key + "-31.bin");
  }
  // Global block number n is the nth [document, block] pair. MAT 1 has blocks 0-1, JHN 2 blocks
  // 2-3, and JHN 10 (title and two paragraphs) blocks 4-6.
  EXPECT_EQ(files.at("lenski")["blocks"], json::parse("[[0,0],[0,1],[1,0],[1,1],[2,0],[2,1],[2,2]]"));
}

TEST(SearchRelease, DecodedPostingsEqualABruteForceScanOfTheBlocks) {
  TempDir dir;
  write_tree(dir / "content");
  ASSERT_TRUE(build_search_release(options_for(dir, "out")).ok());
  const fs::path release = release_in(dir / "out");
  for (const std::string_view key_view : kCollectionKeys) {
    const std::string key(key_view);
    const json collection = read_bin(release / (key + ".bin"));
    // Every term at every position of every block, from the excerpt texts.
    Postings expected;
    std::map<std::string, json> shards;
    // `global` is an index into the collection's blocks table, which is what a posting's first
    // number refers to.
    for (std::uint32_t global = 0; global < collection["blocks"].size(); ++global) {
      const auto pair = collection["blocks"][global];
      const json& document = collection["documents"][pair[0].get<std::size_t>()];
      const std::string shard = document["shard"];
      if (!shards.contains(shard)) shards[shard] = read_bin(release / shard);
      // The plain text of the block, not its Markdown, is what the index tokenizes.
      const std::string text = shards[shard]["documents"][document["id"].get<std::string>()][pair[1].get<std::size_t>()]["text"];
      const std::vector<Token> tokens = tokenize(text);
      // A posting's position is the token's index within its block, not a character offset.
      for (std::uint32_t position = 0; position < tokens.size(); ++position) {
        expected[tokens[position].value].push_back({global, position});
      }
    }
    Postings decoded;
    // `decoded` is built only from the shard files. A term missing from every shard, an extra term
    // or a differing posting list makes the final comparison fail.
    for (std::uint32_t bucket = 0; bucket < kBucketCount; ++bucket) {
      const json shard = read_bin(release / ("terms/" + key + "-" + std::to_string(bucket) + ".bin"));
      EXPECT_EQ(shard["schemaVersion"], 1);
      EXPECT_EQ(shard["releaseId"], kReleaseId);
      EXPECT_EQ(shard["collection"], key);
      EXPECT_EQ(shard["bucket"], bucket);
      for (const auto& [term, base64] : shard["postings"].items()) {
        // A term may appear only in the shard its hash names, since a search looks nowhere else.
        EXPECT_EQ(term_bucket(term), bucket) << term;
        const auto postings = decode_postings(base64.get<std::string>());
        ASSERT_TRUE(postings) << key << " " << term;
        decoded[term] = *postings;
      }
    }
    EXPECT_EQ(decoded, expected) << key;
  }
  // The folding the search relies on, seen in the index.
  const json greek_shard = read_bin(release / ("terms/greek-" + std::to_string(term_bucket("αγαπη")) + ".bin"));
  EXPECT_TRUE(greek_shard["postings"].contains("αγαπη"));
  const json logos_shard = read_bin(release / ("terms/greek-" + std::to_string(term_bucket("λογος")) + ".bin"));
  // Greek blocks 0-4 are agape's and 5-6 logos's. Block 5 tokenizes to logos(0) λογος(1), and
  // block 6 to λογος(0) and(1) λογος(2) after case and accents fold.
  EXPECT_EQ(decode_postings(logos_shard["postings"]["λογος"].get<std::string>()),
            (std::vector<Posting>{{5, 1}, {6, 0}, {6, 2}}));  // "Logos (λόγος)", "ΛΟΓΟΣ and λόγος: the word."
}

TEST(SearchRelease, ManifestListsFilesCountsInputsAndImplementation) {
  TempDir dir;
  write_tree(dir / "content");
  ASSERT_TRUE(build_search_release(options_for(dir, "out")).ok());
  const auto files = files_below(release_in(dir / "out"));
  const json manifest = json::parse(files.at("manifest.json"));
  EXPECT_EQ(manifest["schemaVersion"], 1);
  EXPECT_EQ(manifest["releaseId"], kReleaseId);
  // 7 collection files, 7 x 32 posting shards, 10 excerpt shards.
  EXPECT_EQ(manifest["files"].size(), 7u + 224u + 10u);
  // The one extra file is manifest.json itself, which the manifest does not list.
  EXPECT_EQ(files.size(), manifest["files"].size() + 1);
  for (const auto& [path, bytes] : files) {
    if (path != "manifest.json") {
      EXPECT_EQ(manifest["files"][path], sha256_hex(bytes)) << path;
    }
  }
  // Block counts include each title block; comparisons has 8 because each of its 2 units has 4.
  EXPECT_EQ(manifest["counts"], json::parse(R"({"greek":{"documents":2,"blocks":7},"hebrew":{"documents":1,"blocks":2},
      "comparisons":{"documents":2,"blocks":8},"lenski":{"documents":3,"blocks":7},"kd":{"documents":2,"blocks":5},
      "isbe":{"documents":2,"blocks":5},"lutheran":{"documents":1,"blocks":2}})"));
  // Every content file except README.md is an input, keyed by its path relative to the tree.
  json inputs = json::object();
  for (const auto& [path, bytes] : files_below(dir / "content")) {
    if (path != "README.md") {
      inputs[path] = sha256_hex(bytes);
    }
  }
  EXPECT_EQ(manifest["inputs"], inputs);
  EXPECT_TRUE(manifest["inputs"].contains("qv/qv-studies-2026-11-07-v9/articles/agape.json"));
  // The digests of the indexing code are recorded, so a changed implementation is visible in the
  // manifest.
  EXPECT_EQ(manifest["implementation"], json(implementation_digests()));
  EXPECT_TRUE(manifest["implementation"].contains("src/content/index/tokenizer.cpp"));
}

TEST(SearchRelease, AnAbsentCollectionHasItsFileEmptyShardsAndCounts) {
  TempDir dir;
  // Only kd has a source here, but every collection still gets its file and 32 term shards. The
  // one excerpt shard, kd-RUT, makes the total 7 + 224 + 1.
  write_json(dir / "content" / kKd / "RUT/1.json", chapter("kd-2026-10-08-v1", "RUT", 1, "Ruth", {"Ruth."}));
  ASSERT_TRUE(build_search_release(options_for(dir, "out")).ok());
  const fs::path release = release_in(dir / "out");
  const json manifest = json::parse(read_whole_file(release / "manifest.json"));
  EXPECT_EQ(manifest["files"].size(), 7u + 224u + 1u);
  EXPECT_EQ(manifest["counts"]["lutheran"], json({{"documents", 0}, {"blocks", 0}}));
  // 2 blocks: the title and "Ruth.".
  EXPECT_EQ(manifest["counts"]["kd"], json({{"documents", 1}, {"blocks", 2}}));
  const json lutheran = read_bin(release / "lutheran.bin");
  EXPECT_EQ(lutheran["documents"], json::array());
  EXPECT_EQ(lutheran["blocks"], json::array());
  for (std::uint32_t bucket = 0; bucket < kBucketCount; ++bucket) {
    EXPECT_EQ(read_bin(release / ("terms/lutheran-" + std::to_string(bucket) + ".bin"))["postings"], json::object());
  }
}

TEST(SearchRelease, OneAndTwoThreadsWithOrWithoutTheCacheWriteTheSameBytes) {
  TempDir dir;
  write_tree(dir / "content");
  ASSERT_TRUE(build_search_release(options_for(dir, "a", 2)).ok());
  // Run b uses one thread and no cache. Run c reuses the cache that run a filled, so it compresses
  // nothing and must still match byte for byte.
  IndexOptions single = options_for(dir, "b", 1);
  single.cache_dir.reset();
  ASSERT_TRUE(build_search_release(single).ok());
  const auto warm = build_search_release(options_for(dir, "c", 2));
  ASSERT_TRUE(warm.ok());
  EXPECT_EQ(warm->compressed, 0u) << "every stream from the cache";
  const auto a = files_below(dir / "a");
  // 242 = 7 + 224 + 10 release files plus the manifest, so the output directory holds nothing
  // beside the release.
  EXPECT_EQ(a.size(), 242u);
  EXPECT_EQ(a, files_below(dir / "b"));
  EXPECT_EQ(a, files_below(dir / "c"));
}

TEST(SearchRelease, ARunWithTheSameInputsAndImplementationWritesNothing) {
  TempDir dir;
  write_tree(dir / "content");
  ASSERT_TRUE(build_search_release(options_for(dir, "out")).ok());
  const fs::path release = release_in(dir / "out");
  std::map<std::string, fs::file_time_type> times;
  // Modification times serve as the proof that the second run rewrote no file.
  for (const auto& entry : fs::recursive_directory_iterator(release)) times[entry.path()] = entry.last_write_time();

  const auto again = build_search_release(options_for(dir, "out"));
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again->outcome, IndexOutcome::unchanged);
  for (const auto& entry : fs::recursive_directory_iterator(release)) {
    EXPECT_EQ(times.at(entry.path()), entry.last_write_time()) << entry.path();
  }

  // A changed source, or a damaged release, is built again.
  write_json(dir / "content" / kKd / "RUT/1.json", chapter("kd-2026-10-08-v1", "RUT", 1, "Ruth", {"Boaz."}));
  const auto changed = build_search_release(options_for(dir, "out"));
  ASSERT_TRUE(changed.ok());
  EXPECT_EQ(changed->outcome, IndexOutcome::written);
  // The inputs are unchanged here, so the rebuild shows that the outputs on disk are checked too,
  // not only the recorded digests.
  fs::remove(release / "terms/kd-7.bin");
  const auto repaired = build_search_release(options_for(dir, "out"));
  ASSERT_TRUE(repaired.ok());
  EXPECT_EQ(repaired->outcome, IndexOutcome::written);
  EXPECT_TRUE(fs::exists(release / "terms/kd-7.bin"));
}

TEST(SearchRelease, AMalformedSourceStopsWithItsPathAndReasonAndLeavesTheReleaseAsItWas) {
  struct Case {
    const char* name;
    std::string file;  // below the tree
    std::string bytes;
    std::string message;  // after "<tree>/<named>: "
    // Empty when the message names `file`; set where the error belongs to a directory or to a file
    // the source refers to.
    std::string named = "";  // the path the message names, when not `file`
  };
  // A valid GEN 1 chapter, placed at paths that disagree with its contents.
  const std::string chapter_json = chapter("kd-2026-10-08-v1", "GEN", 1, "Genesis", {"x"}).dump();
  const Case cases[] = {
      {"bad JSON", kKd + "/GEN/1.json", "{\"schemaVersion\": 1,", "not valid JSON"},
      {"bad UTF-8", kKd + "/GEN/1.json", "{\"name\": \"\xC3\x28\"}", "not valid UTF-8"},
      {"missing field", kArticles + "/isbe/v1-aaron.json",
       without(article("isbe", "v1-aaron", "Aaron", {}), "paragraphs").dump(), "missing field \"paragraphs\""},
      {"wrong release", kKd + "/GEN/1.json", chapter("kd-2026-10-08-v2", "GEN", 1, "Genesis", {"x"}).dump(),
       "releaseId is \"kd-2026-10-08-v2\", expected \"kd-2026-10-08-v1\""},
      {"chapter file of another chapter", kKd + "/GEN/2.json", chapter_json, "chapter is 1, expected 2"},
      {"unknown book", kKd + "/XYZ/1.json", chapter_json, "unknown book", kKd + "/XYZ"},
      {"book of the other testament", kKd + "/JHN/1.json", chapter_json, "not a book of the Old Testament",
       kKd + "/JHN"},
      {"not a chapter file", kLenski + "/JHN/notes.txt", "x", "not a chapter file"},
      {"unknown book in a reference", "editorial/variants.json",
       json({{"schemaVersion", 1}, {"units", {unit("candidate-01", "XYZ.1.1", "XYZ.1.2", json::object())}}}).dump(),
       "unit 0: \"XYZ.1.1\" is not a reference of a known book"},
      {"duplicate unit id", "editorial/variants.json",
       json({{"schemaVersion", 1},
             {"units", {unit("candidate-01", "JHN.1.1", "JHN.1.1", json::object()),
                        unit("candidate-01", "JHN.1.2", "JHN.1.2", json::object())}}})
           .dump(),
       "duplicate unit id \"candidate-01\""},
      {"duplicate study slug", kGreek + "/index.json",
       json({{"schemaVersion", 2}, {"releaseId", "qv-studies-2026-11-07-v9"},
             {"articles", {{{"slug", "agape"}}, {{"slug", "agape"}}}}})
           .dump(),
       "duplicate article slug \"agape\""},
      {"study slug that is no file name", kGreek + "/index.json",
       json({{"schemaVersion", 2}, {"releaseId", "qv-studies-2026-11-07-v9"}, {"articles", {{{"slug", "../x"}}}}}).dump(),
       "article slug \"../x\" is not a file name"},
      {"study article missing", kGreek + "/index.json",
       json({{"schemaVersion", 2}, {"releaseId", "qv-studies-2026-11-07-v9"}, {"articles", {{{"slug", "eros"}}}}}).dump(),
       "No such file or directory", kGreek + "/articles/eros.json"},
  };
  // The release is built once and the whole dir (content, out, cache) is copied for each case. A
  // failing build therefore starts from a finished release and must leave it byte for byte, with
  // no partial or extra files.
  TempDir built;
  write_tree(built / "content");
  ASSERT_TRUE(build_search_release(options_for(built, "out")).ok());
  const auto before = files_below(built / "out");
  for (const Case& c : cases) {
    TempDir dir;
    fs::copy(built.path(), dir.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    write_file(dir / "content" / c.file, c.bytes);
    const auto result = build_search_release(options_for(dir, "out"));
    ASSERT_FALSE(result.ok()) << c.name;
    // The message is the full path under the case's own tree, then ": " and the reason.
    const fs::path named = dir / "content" / (c.named.empty() ? c.file : c.named);
    EXPECT_EQ(result.status().message(), named.string() + ": " + c.message) << c.name;
    EXPECT_EQ(files_below(dir / "out"), before) << c.name << ": the release is as it was, nothing beside it";
  }
}

TEST(SearchRelease, ATreeThatHoldsTheReleaseKeepsItAndNothingIsBuilt) {
  TempDir dir;
  write_tree(dir / "content");
  ASSERT_TRUE(build_search_release(options_for(dir, "out")).ok());
  // The content tree now holds its own release, with a manifest that is not even valid for the
  // build.
  write_file(dir / "content" / kReleaseDir / "manifest.json", "{}");
  const auto kept = build_search_release(options_for(dir, "out"));
  ASSERT_TRUE(kept.ok());
  EXPECT_EQ(kept->outcome, IndexOutcome::kept_tree_release);
  // The kept tree release is not copied to the output's release directory, though library/search
  // is still created there.
  EXPECT_FALSE(fs::exists(release_in(dir / "out"))) << "no second copy for the table";
  EXPECT_TRUE(fs::is_directory(dir / "out/library/search"));
  EXPECT_EQ(read_whole_file(dir / "content" / kReleaseDir / "manifest.json"), "{}");
  // Naming the content tree as the output is refused.
  EXPECT_FALSE(build_search_release(options_for(dir, "content")).ok()) << "the tree is never the output";
}

}  // namespace
}  // namespace orlenta::content::search
