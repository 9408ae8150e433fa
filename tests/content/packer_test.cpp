/*
 * Tests for pack(), which turns a content tree, an interface tree and a built-content folder into
 * a table file, orlenta.orlpack, and a manifest, desktop-content.json, in an output folder. Each
 * test writes a sample tree into a TempDir and either runs pack() with options_for() or runs the
 * orlenta-pack command with run_packer(). It then checks the outputs byte for byte, or through the
 * table that pack_and_open() reads back. A failing run must name a path and a reason and leave no
 * output behind.
 */
#include "content/pack/packer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/pack/sha256.h"
#include "test_tree.h"

namespace orlenta::content {
namespace {

namespace fs = std::filesystem;
using testing::read_whole_file;
using testing::TempDir;
using testing::write_file;
using testing::write_interface;

// Writes the shared sample: a top-level README.md that must not be packed, two chapters, and a
// font whose bytes include a NUL. The font's string is therefore built with an explicit length of
// 6, so it does not stop at the NUL.
void write_sample(const fs::path& root) {
  write_file(root / "content/README.md", "documentation, not content");
  write_file(root / "content/corpus/bsb-2026-09-05-m2-v1/JHN/1.json", "{\"chapter\":1}");
  write_file(root / "content/corpus/bsb-2026-09-05-m2-v1/JHN/2.json", "{\"chapter\":2}");
  write_file(root / "content/fonts/orlenta-ui-v1/serif.woff2", std::string("wOF2\0\x01", 6));
  write_interface(root);
}

// Packing uses two threads unless a test changes it; passing nullopt for cache packs without a
// cache folder.
PackOptions options_for(const fs::path& root, const fs::path& out, std::optional<fs::path> cache) {
  return {.content_dir = root / "content",
          .interface_dir = root / "interface",
          .out_dir = out,
          .cache_dir = std::move(cache),
          .threads = 2,
          .built_content_dir = testing::built_content_of(root)};
}

// Packs cold-cached into a, warm-cached into b, and without a cache on one thread into c. All
// three tables must match byte for byte, and on the warm run the cache supplies every blob, so
// nothing is compressed.
TEST(Packer, SameInputsGiveTheSameBytesWithOrWithoutTheCache) {
  TempDir dir;
  write_sample(dir.path());
  ASSERT_TRUE(pack(options_for(dir.path(), dir / "a", dir / "cache")).ok());
  const auto warm = pack(options_for(dir.path(), dir / "b", dir / "cache"));
  ASSERT_TRUE(warm.ok());
  EXPECT_EQ(warm->compressed, 0u);
  PackOptions single = options_for(dir.path(), dir / "c", std::nullopt);
  single.threads = 1;
  ASSERT_TRUE(pack(single).ok());
  const std::string a = read_whole_file(dir / "a/orlenta.orlpack");
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, read_whole_file(dir / "b/orlenta.orlpack"));
  EXPECT_EQ(a, read_whole_file(dir / "c/orlenta.orlpack"));
  EXPECT_EQ(read_whole_file(dir / "a/desktop-content.json"),
            read_whole_file(dir / "c/desktop-content.json"));
}

// Only files inside folders of the content tree count as content, so the top-level README.md is
// left out.
TEST(Packer, TopLevelFilesOfTheContentTreeAreNotPacked) {
  TempDir dir;
  write_sample(dir.path());
  auto packed = testing::pack_and_open(dir.path());
  ASSERT_TRUE(packed);
  EXPECT_FALSE(packed->table.find("/README.md"));
  EXPECT_TRUE(packed->table.find("/fonts/orlenta-ui-v1/serif.woff2"));
}

// Built files are packed under the same root as the tree, and the built folder's own top-level
// file is skipped. The manifest keys each packed file by its path without the leading slash and
// maps it to the hex SHA-256 of its raw bytes.
TEST(Packer, BuiltContentIsPackedAsDataBesideTheTree) {
  TempDir dir;
  write_sample(dir.path());
  const std::string gzip_bytes("\x1f\x8b", 2);
  write_file(dir / "built/README.md", "not content");
  write_file(dir / "built/library/search/s-v1/kd.bin", gzip_bytes);
  auto packed = testing::pack_and_open(dir.path());
  ASSERT_TRUE(packed);
  const auto entry = packed->table.find("/library/search/s-v1/kd.bin");
  ASSERT_TRUE(entry);
  EXPECT_FALSE(packed->table.find("/README.md"));
  const auto manifest = nlohmann::json::parse(read_whole_file(dir / "out/desktop-content.json"));
  EXPECT_EQ(manifest["files"]["library/search/s-v1/kd.bin"],
            to_hex(sha256(std::as_bytes(std::span(gzip_bytes)))));
  EXPECT_TRUE(manifest["files"].contains("corpus/bsb-2026-09-05-m2-v1/JHN/1.json"));
}

// A repack of an unchanged tree into the same folder must leave orlenta.orlpack untouched, as
// shown by table_written and by its modification time. After one chapter changes, the table is
// written again.
TEST(Packer, UnchangedOutputIsNotRewritten) {
  TempDir dir;
  write_sample(dir.path());
  const auto first = pack(options_for(dir.path(), dir / "out", dir / "cache"));
  ASSERT_TRUE(first.ok());
  EXPECT_TRUE(first->table_written);
  const auto stamp = fs::last_write_time(dir / "out/orlenta.orlpack");
  const auto second = pack(options_for(dir.path(), dir / "out", dir / "cache"));
  ASSERT_TRUE(second.ok());
  EXPECT_FALSE(second->table_written);
  EXPECT_EQ(fs::last_write_time(dir / "out/orlenta.orlpack"), stamp);

  write_file(dir / "content/corpus/bsb-2026-09-05-m2-v1/JHN/2.json", "{\"chapter\":2,\"v\":1}");
  const auto third = pack(options_for(dir.path(), dir / "out", dir / "cache"));
  ASSERT_TRUE(third.ok());
  EXPECT_TRUE(third->table_written);
  EXPECT_EQ(third->compressed, 2u);  // the changed file and the build manifest
}

// Cache files are damaged in turn, alternately cut to half their size and lengthened by one byte.
// The repack must compress every blob anew and still give the same table as before.
TEST(Packer, DamagedCacheEntriesAreRecompressed) {
  TempDir dir;
  write_sample(dir.path());
  ASSERT_TRUE(pack(options_for(dir.path(), dir / "a", dir / "cache")).ok());
  std::size_t damaged = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir / "cache")) {
    if (!entry.is_regular_file()) continue;
    const std::string bytes = read_whole_file(entry.path());
    write_file(entry.path(), damaged % 2 == 0 ? bytes.substr(0, bytes.size() / 2) : bytes + "x");
    ++damaged;
  }
  ASSERT_GT(damaged, 0u);
  const auto repacked = pack(options_for(dir.path(), dir / "b", dir / "cache"));
  ASSERT_TRUE(repacked.ok());
  EXPECT_EQ(repacked->compressed, repacked->blobs);
  EXPECT_EQ(read_whole_file(dir / "a/orlenta.orlpack"), read_whole_file(dir / "b/orlenta.orlpack"));
}

// A bad-tree case: make damages the sample tree after it is written, and the error message must
// contain both expected strings.
struct BadTreeCase {
  std::string name;
  void (*make)(const fs::path& root);
  std::string expected_path;    // in the message
  std::string expected_reason;  // in the message
};

void PrintTo(const BadTreeCase& c, std::ostream* os) { *os << c.name; }

// Covers a dangling symlink, a non-UTF-8 file name, and a path the sample interface already holds.
// Also covers the manifest's own path supplied by the interface, one key present in both the built
// folder and the tree, and a missing content folder.
const BadTreeCase kBadTrees[] = {
    {"unreadable_file",
     [](const fs::path& root) {
       fs::create_directories(root / "content/corpus/r-v1");
       // The link target is never created, so reading through the link fails.
       fs::create_symlink(root / "nowhere.json", root / "content/corpus/r-v1/gone.json");
     },
     "gone.json", "No such file or directory"},
    {"path_not_utf8",
     [](const fs::path& root) { write_file(root / "content/corpus/r-v1/bad\xff\xfe.json", "{}"); },
     "corpus/r-v1/bad", "not valid UTF-8"},
    {"duplicate_path",
     [](const fs::path& root) { write_file(root / "content/assets/index-abc123.js", "other"); },
     "/assets/index-abc123.js", "duplicate path"},
    {"manifest_path_taken",
     [](const fs::path& root) {
       // Only files in folders are content; a folder cannot hold the root manifest, so give it
       // through the interface instead.
       write_file(root / "interface/desktop-content.json", "{}");
     },
     "/desktop-content.json", "duplicate path"},
    {"built_path_also_in_the_tree",
     [](const fs::path& root) {
       write_file(root / "built/library/search/s-v1/kd.bin", "built");
       write_file(root / "content/library/search/s-v1/kd.bin", "in the tree");
     },
     "/library/search/s-v1/kd.bin", "duplicate path"},
    {"content_tree_missing",
     [](const fs::path& root) { fs::remove_all(root / "content"); }, "content", "No such file"},
};

class BadTree : public ::testing::TestWithParam<BadTreeCase> {};

// pack() must fail, its message must hold both strings, and neither output may exist in out.
TEST_P(BadTree, FailsWithPathAndReasonAndWritesNothing) {
  TempDir dir;
  write_sample(dir.path());
  GetParam().make(dir.path());
  const auto report = pack(options_for(dir.path(), dir / "out", dir / "cache"));
  ASSERT_FALSE(report.ok());
  const std::string& message = report.status().message();
  EXPECT_NE(message.find(GetParam().expected_path), std::string::npos) << message;
  EXPECT_NE(message.find(GetParam().expected_reason), std::string::npos) << message;
  EXPECT_FALSE(fs::exists(dir / "out/orlenta.orlpack"));
  EXPECT_FALSE(fs::exists(dir / "out/desktop-content.json"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BadTree, ::testing::ValuesIn(kBadTrees),
                         [](const auto& info) { return info.param.name; });

// Runs the orlenta-pack executable through the shell with each argument in single quotes,
// discarding stdout and sending stderr to a file in its own TempDir. That file is read into
// stderr_text, and the function returns the exit code, or -1 if the process did not exit normally.
int run_packer(const std::vector<std::string>& args, std::string& stderr_text) {
  TempDir capture;
  const fs::path err = capture / "stderr";
  std::string command = ORLENTA_PACK_EXE;
  for (const std::string& arg : args) command += " '" + arg + "'";
  command += " >/dev/null 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  stderr_text = read_whole_file(err);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A duplicate path makes the command exit with 1 and print the reason after the orlenta-pack:
// prefix.
TEST(PackerCommand, ExitsNonZeroWithTheReasonOnABadTree) {
  TempDir dir;
  write_sample(dir.path());
  write_file(dir / "content/assets/index-abc123.js", "other");
  std::string message;
  EXPECT_EQ(run_packer({(dir / "content").string(), (dir / "interface").string(),
                        (dir / "out").string(), "--no-cache"},
                       message),
            1);
  EXPECT_NE(message.find("orlenta-pack: duplicate path /assets/index-abc123.js"), std::string::npos)
      << message;
  EXPECT_FALSE(fs::exists(dir / "out/orlenta.orlpack"));
}

// A release manifest.json holding a JSON array instead of an object fails with its path and writes
// neither output.
TEST(PackerCommand, AReleaseManifestThatIsNoObjectFailsWithItsPath) {
  TempDir dir;
  write_sample(dir.path());
  write_file(dir / "content/corpus/bsb-2026-09-05-m2-v1/manifest.json", "[]");
  std::string message;
  EXPECT_EQ(run_packer({(dir / "content").string(), (dir / "interface").string(), (dir / "out").string(),
                        "--no-cache"},
                       message),
            1);
  EXPECT_NE(message.find("bsb-2026-09-05-m2-v1/manifest.json: not a JSON object"), std::string::npos) << message;
  EXPECT_FALSE(fs::exists(dir / "out/orlenta.orlpack"));
  EXPECT_FALSE(fs::exists(dir / "out/desktop-content.json"));
}

// The manifest's path is turned into a non-empty directory, so the new manifest cannot replace it.
// pack must fail naming desktop-content.json, keep the old table as it was, and leave only the
// table and that directory in out.
TEST(Packer, AnOutputThatCannotBeReplacedLeavesTheOldPairInPlace) {
  TempDir dir;
  write_sample(dir.path());
  ASSERT_TRUE(pack(options_for(dir.path(), dir / "out", std::nullopt)).ok());
  const std::string old_table = read_whole_file(dir / "out/orlenta.orlpack");
  // New data (so a new manifest), and an old manifest that cannot be removed.
  write_file(dir / "content/corpus/bsb-2026-09-05-m2-v1/JHN/3.json", "{\"chapter\":3}");
  fs::remove(dir / "out/desktop-content.json");
  write_file(dir / "out/desktop-content.json/blocker", "");
  const auto report = pack(options_for(dir.path(), dir / "out", std::nullopt));
  ASSERT_FALSE(report.ok());
  EXPECT_NE(report.status().message().find("desktop-content.json: "), std::string::npos) << report.status().message();
  EXPECT_EQ(read_whole_file(dir / "out/orlenta.orlpack"), old_table);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir / "out")) ++files;
  EXPECT_EQ(files, 2u) << "no temporary file may be left beside the outputs";
}

// A good run exits with 0 and leaves exactly the two outputs; a single argument makes the command
// exit with 2.
TEST(PackerCommand, WritesTheTableAndTheManifest) {
  TempDir dir;
  write_sample(dir.path());
  std::string message;
  ASSERT_EQ(run_packer({(dir / "content").string(), (dir / "interface").string(),
                        (dir / "out").string(), "--cache-dir", (dir / "cache").string()},
                       message),
            0)
      << message;
  EXPECT_TRUE(fs::exists(dir / "out/orlenta.orlpack"));
  EXPECT_TRUE(fs::exists(dir / "out/desktop-content.json"));
  // No temporary files are left beside the outputs.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir / "out")) ++files;
  EXPECT_EQ(files, 2u);
  EXPECT_EQ(run_packer({"only-one-argument"}, message), 2);
}

}  // namespace
}  // namespace orlenta::content
