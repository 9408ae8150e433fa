/*
 * Finds the running executable through /proc/self/exe, drops the marker an update leaves on a
 * replaced file, and replaces the process with a new run of that path, passing argv on unchanged.
 */
#include "host/restart.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace orlenta::host {

std::string restart_executable(std::string_view link_target) {
  constexpr std::string_view deleted = " (deleted)";
  if (link_target.ends_with(deleted)) link_target.remove_suffix(deleted.size());
  return std::string(link_target);
}

std::string restart_program(char** argv) {
  char target[PATH_MAX];
  // readlink writes no terminating NUL, so only the returned length bounds the text; one byte of
  // the buffer is left unused.
  const ssize_t length = readlink("/proc/self/exe", target, sizeof target - 1);
  if (length <= 0) return std::string("cannot find the running executable: ") + std::strerror(errno);
  const std::string executable = restart_executable(std::string_view(target, static_cast<std::size_t>(length)));
  execv(executable.c_str(), argv);
  return "cannot start " + executable + ": " + std::strerror(errno);
}

}  // namespace orlenta::host
