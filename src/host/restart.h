// Starting the program again for "plugin:process|restart" (after an update has been installed).
#pragma once

#include <string>
#include <string_view>

namespace orlenta::host {

// The executable to start, from the target of /proc/self/exe. When an update has replaced the
// executable, the link names the old, deleted file with " (deleted)" appended; the new program is
// at the same path without that suffix, and that is what must start, not the old image.
std::string restart_executable(std::string_view link_target);

// Replaces this process by a new run of the program with the same arguments. Returns only on
// failure, with the reason.
std::string restart_program(char** argv);

}  // namespace orlenta::host
