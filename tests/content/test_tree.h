// Small content trees written on the fly for the content tests, and packing them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "content/table/mapped_file.h"
#include "content/pack/packer.h"
#include "content/table/table.h"

namespace orlenta::content::testing {

// A fresh directory under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view relative) const { return path_ / relative; }

 private:
  std::filesystem::path path_;
};

void write_file(const std::filesystem::path& file, std::string_view bytes);
std::string read_whole_file(const std::filesystem::path& file);

// A packed table kept open for a test.
struct PackedTable {
  MappedFile file;
  Table table;
  PackReport report;
};

// `root`/built when it exists: content built from the tree, packed beside it.
std::optional<std::filesystem::path> built_content_of(const std::filesystem::path& root);

// Packs `root`/content, `root`/built (if present) and `root`/interface into `root`/out with a
// cache in `root`/cache. Fails the calling test (and returns nullopt) when packing or opening fails.
std::optional<PackedTable> pack_and_open(const std::filesystem::path& root);

// A start document, a script and a stylesheet under `root`/interface.
void write_interface(const std::filesystem::path& root);

}  // namespace orlenta::content::testing
