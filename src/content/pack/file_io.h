// Whole-file reads for the packer, and its errors for file steps ("path: reason").
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "content/table/status.h"
#include "files/atomic_file.h"

namespace orlenta::content {

Result<std::string> read_file(const std::filesystem::path& path);

// Whether `path` is a file holding exactly `bytes`.
bool holds_bytes(const std::filesystem::path& path, std::string_view bytes);

// "path: reason" for a failed step of files:: (atomic_file.h).
Status file_error(const files::FileFailure& failure);

}  // namespace orlenta::content
