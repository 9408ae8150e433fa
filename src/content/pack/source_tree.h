// The files that go into a table: the folders of the content tree (its top-level files are
// documentation and stay out), the folders of content built from it (shaped like a tree, e.g. the
// library search release) and every file of the built interface, keyed by absolute path.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/table/status.h"

namespace orlenta::content {

struct SourceFile {
  std::string key;              // "/corpus/.../JHN/1.json"
  std::filesystem::path file;   // where its bytes are
  bool is_data;                 // content, tree or built (listed in the build manifest)
};

// Sorted by key (byte order). Fails with the path and the reason for a path that is not valid
// UTF-8, an entry that is not a readable regular file, or two files with the same key.
Result<std::vector<SourceFile>> collect_sources(
    const std::filesystem::path& content_dir, const std::filesystem::path& interface_dir,
    const std::optional<std::filesystem::path>& built_content_dir = std::nullopt);

}  // namespace orlenta::content
