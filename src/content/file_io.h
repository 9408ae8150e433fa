// Whole-file reads and atomic writes for the packer.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "content/status.h"

namespace orlenta::content {

Result<std::string> read_file(const std::filesystem::path& path);

// Writes `bytes` to a temporary file beside `path` and renames it over `path`, so readers see the
// old file or the new one, never a part. Removes the temporary file on failure.
Status write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

// As write_file_atomically, but leaves the file (and its time stamp) alone when it already holds
// exactly `bytes`. Returns whether it wrote.
Result<bool> write_file_if_changed(const std::filesystem::path& path, std::string_view bytes);

}  // namespace orlenta::content
