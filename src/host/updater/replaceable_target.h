// Whether this process may replace the installed executable the way replace_executable() does
// (a new file beside it, renamed over it). Asked before an update is downloaded, so that a copy
// the user cannot replace, such as one a package manager installed in a system directory,
// downloads nothing and stays exactly as it is.
#pragma once

#include <filesystem>

#include "content/table/status.h"

namespace orlenta::updater {

// Ok when the directory of `target` lets this process (by its effective user and groups) create
// a file and rename it over `target`; otherwise an error naming the file and the reason.
content::Status check_replaceable(const std::filesystem::path& target);

}  // namespace orlenta::updater
