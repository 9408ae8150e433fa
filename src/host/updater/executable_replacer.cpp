/*
 * Carries the installed file's permission bits over to its replacement, then lets
 * files::replace_file do the write; both failure paths yield one io_error naming the step, the
 * path and the reason.
 */
#include "host/updater/executable_replacer.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "files/atomic_file.h"

namespace orlenta::updater {
namespace {

using content::Status;

Status failure(std::string_view step, const std::filesystem::path& path, const std::string& reason) {
  return Status::io_error("The update could not be installed: " + std::string(step) + " " + path.string() +
                          " failed (" + reason + ").");
}

}  // namespace

Status replace_executable(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
  // Keep the installed file's permissions; a missing target gets those of a normal program.
  mode_t mode = 0755;
  struct stat installed {};
  if (::stat(target.c_str(), &installed) == 0) {
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the type bits; 0100755
    // becomes 0755.
    mode = installed.st_mode & 07777;
  } else if (errno != ENOENT) {
    return failure("reading", target, std::strerror(errno));
  }
  if (auto failed = files::replace_file(target, std::as_bytes(bytes), mode)) {
    return failure(failed->step, failed->path, failed->reason());
  }
  return Status::ok();
}

}  // namespace orlenta::updater
