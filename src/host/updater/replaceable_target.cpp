#include "host/updater/replaceable_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace orlenta::updater {
namespace {

using content::Status;

Status refused(const std::filesystem::path& target, int error) {
  return Status::io_error("The update could not be installed: this user cannot replace " + target.string() + " (" +
                          std::strerror(error) + ").");
}

}  // namespace

Status check_replaceable(const std::filesystem::path& target) {
  if (target.empty()) {
    return Status::not_found("The update could not be installed: the running program's file was not found.");
  }
  auto directory = target.parent_path();
  if (directory.empty()) directory = ".";

  // Creating the new file and renaming it need write and search permission on the directory; a
  // read-only file system answers EROFS here as well.
  if (::faccessat(AT_FDCWD, directory.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return refused(target, errno);

  // In a sticky directory (like /tmp) only the owner of the file or of the directory may rename
  // over the file; the super-user may always.
  struct stat folder {};
  if (::stat(directory.c_str(), &folder) != 0) return refused(target, errno);
  const uid_t user = ::geteuid();
  if ((folder.st_mode & S_ISVTX) == 0 || user == 0 || folder.st_uid == user) return Status::ok();
  struct stat installed {};
  if (::lstat(target.c_str(), &installed) != 0) {
    return errno == ENOENT ? Status::ok() : refused(target, errno);
  }
  return installed.st_uid == user ? Status::ok() : refused(target, EPERM);
}

}  // namespace orlenta::updater
