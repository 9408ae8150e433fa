// Installs a new executable in place of an existing one so that the file at `target` is, at every
// moment, either the whole old program or the whole new one: the bytes go to a temporary file in
// the same directory, are flushed to disk, and the file is renamed over the target in one step.
// On any failure the temporary file is removed and the target is untouched.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "content/table/status.h"

namespace orlenta::updater {

content::Status replace_executable(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

}  // namespace orlenta::updater
