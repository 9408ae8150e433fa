/*
 * Helpers that build small file trees in a fresh temporary directory, pack them and reopen the
 * result for tests. TempDir owns the directory and removes it with everything in it when
 * destroyed. write_file and write_interface fill the tree in. pack_and_open runs pack over the
 * content, interface and optional built folders, maps the output file and opens a Table over the
 * mapped bytes. Failures inside pack_and_open are reported as test failures and an empty optional
 * instead of being thrown.
 */
#include "test_tree.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>

namespace orlenta::content::testing {
namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "orlenta-test-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX inside the buffer in place, so path_ is taken from the
  // edited pattern only after the call succeeds.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;  // best effort in a destructor; a leftover temp dir is harmless
  fs::remove_all(path_, ignored);
}

void write_file(const fs::path& file, std::string_view bytes) {
  // Parent folders are created first so callers can name nested paths such as interface/assets/...
  // directly, and trunc makes a second write replace the earlier bytes instead of appending.
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string read_whole_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened yields a stream that reads nothing, so the result is an empty
  // string instead of an error.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<fs::path> built_content_of(const fs::path& root) {
  if (fs::exists(root / "built")) return root / "built";
  return std::nullopt;
}

std::optional<PackedTable> pack_and_open(const fs::path& root) {
  PackOptions options{.content_dir = root / "content",
                      .interface_dir = root / "interface",
                      .out_dir = root / "out",
                      .cache_dir = root / "cache",
                      .threads = 2,
                      .built_content_dir = built_content_of(root)};
  Result<PackReport> report = pack(options);
  if (!report.ok()) {
    ADD_FAILURE() << "pack failed: " << report.status().message();
    return std::nullopt;
  }
  Result<MappedFile> file = MappedFile::open((root / "out" / "orlenta.orlpack").string());
  if (!file.ok()) {
    ADD_FAILURE() << file.status().message();
    return std::nullopt;
  }
  Result<Table> table = Table::open(file->bytes());
  if (!table.ok()) {
    ADD_FAILURE() << "open failed: " << table.status().message();
    return std::nullopt;
  }
  // The table views the mapping's bytes, which stay put when the MappedFile is moved.
  return PackedTable{std::move(file).value(), std::move(table).value(), *report};
}

void write_interface(const fs::path& root) {
  write_file(root / "interface/index.html",
             "<!doctype html><html><head><title>Orlenta</title></head><body></body></html>\n");
  write_file(root / "interface/assets/index-abc123.js", "console.log('start');\n");
  write_file(root / "interface/assets/index-def456.css", "body { background: #faf8f2; }\n");
}

}  // namespace orlenta::content::testing
