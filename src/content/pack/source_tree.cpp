/*
 * Gathers the files of up to three trees into one list of keyed sources. walk appends the files of
 * one tree, and collect_sources calls it on the content tree, then the optional built content
 * tree, then the interface tree. It then sorts the combined list by key and rejects any key that
 * two trees share.
 */
#include "content/pack/source_tree.h"

#include <algorithm>
#include <system_error>

#include "content/pack/utf8.h"

namespace orlenta::content {
namespace fs = std::filesystem;
namespace {

Status walk(const fs::path& root, bool is_data, std::vector<SourceFile>& out) {
  std::error_code error;
  if (!fs::is_directory(root, error)) {
    return Status::io_error(root.string() + ": " +
                            (error ? error.message() : std::string("not a directory")));
  }
  // Symlinks to directories are followed. An error from construction or from increment ends the
  // loop and is reported with the root path.
  fs::recursive_directory_iterator it(root, fs::directory_options::follow_directory_symlink, error), end;
  while (!error && it != end) {
    const fs::directory_entry& entry = *it;
    std::error_code entry_error;
    // status() follows symlinks, so a symlink to a regular file is taken as that file.
    const fs::file_status status = entry.status(entry_error);
    // Files at the top of the content tree document it and are not content.
    const bool skipped = fs::is_directory(status) || (is_data && it.depth() == 0);
    if (!skipped) {
      // Any other entry that is not a regular file, or whose status could not be read, fails the
      // whole walk rather than being skipped.
      if (entry_error || !fs::is_regular_file(status)) {
        return Status::io_error(entry.path().string() + ": " +
                                (entry_error ? entry_error.message() : "not a regular file"));
      }
      // The key is the path under the root in forward-slash form with a leading slash; for
      // example, root/corpus/JHN/1.json becomes "/corpus/JHN/1.json".
      const std::string relative = entry.path().lexically_relative(root).generic_string();
      if (!is_valid_utf8(relative)) {
        return Status::invalid_argument(entry.path().string() + ": path is not valid UTF-8");
      }
      out.push_back(SourceFile{"/" + relative, entry.path(), is_data});
    }
    it.increment(error);
  }
  if (error) return Status::io_error(root.string() + ": " + error.message());
  return Status::ok();
}

}  // namespace

Result<std::vector<SourceFile>> collect_sources(const fs::path& content_dir, const fs::path& interface_dir,
                                                const std::optional<fs::path>& built_content_dir) {
  std::vector<SourceFile> files;
  if (Status s = walk(content_dir, true, files); !s.is_ok()) return s;
  if (built_content_dir) {
    if (Status s = walk(*built_content_dir, true, files); !s.is_ok()) return s;
  }
  if (Status s = walk(interface_dir, false, files); !s.is_ok()) return s;
  // Sorting puts equal keys next to each other, so adjacent_find is enough to detect a key that
  // comes from two different trees.
  std::sort(files.begin(), files.end(),
            [](const SourceFile& a, const SourceFile& b) { return a.key < b.key; });
  const auto duplicate = std::adjacent_find(
      files.begin(), files.end(),
      [](const SourceFile& a, const SourceFile& b) { return a.key == b.key; });
  if (duplicate != files.end()) {
    return Status::invalid_argument("duplicate path " + duplicate->key + ": " +
                                    duplicate->file.string() + " and " +
                                    std::next(duplicate)->file.string());
  }
  return files;
}

}  // namespace orlenta::content
