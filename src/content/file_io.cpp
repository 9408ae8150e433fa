/*
 * This file reads whole files, and writes them by replacing them through a temporary file in the
 * same directory. Failures become Status values carrying the path and the system's error text.
 * write_file_if_changed maps the existing file and compares it with the new bytes before calling
 * write_file_atomically, and it reports whether a write happened.
 */
#include "content/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "content/mapped_file.h"

namespace orlenta::content {
namespace {

Status os_error(const std::filesystem::path& path, int error) {
  return Status::io_error(path.string() + ": " + std::strerror(error));
}

}  // namespace

Result<std::string> read_file(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return os_error(path, errno);
  std::string bytes;
  struct stat info {};
  // The size from fstat is only a reservation hint; reading continues until read returns 0, so
  // files that report no size are still read in full.
  if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // A read interrupted by a signal is retried.
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      return os_error(path, error);
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

Status write_file_atomically(const std::filesystem::path& path, std::string_view bytes) {
  // The temporary file sits beside the target, so rename stays on one file system and replaces the
  // target in one step. mkstemp rewrites "XXXXXX" in place, which is why temp.data() is passed.
  std::string temp = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return os_error(path, errno);
  std::size_t written = 0;
  int error = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  // mkstemp creates the file with mode 0600; this widens it to 0644 before it takes the target's
  // place.
  if (error == 0 && ::fchmod(fd, 0644) != 0) error = errno;
  // A failure reported by close also counts as an error.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  // On any error the temporary file is removed and the target is left as it was.
  if (error != 0) {
    ::unlink(temp.c_str());
    return os_error(path, error);
  }
  return Status::ok();
}

Result<bool> write_file_if_changed(const std::filesystem::path& path, std::string_view bytes) {
  // A file that cannot be mapped, such as one that does not exist yet, falls through to a write.
  if (Result<MappedFile> existing = MappedFile::open(path.string()); existing.ok()) {
    const auto old = existing->bytes();
    // Only an exact match of both size and bytes skips the write.
    if (old.size() == bytes.size() && std::memcmp(old.data(), bytes.data(), bytes.size()) == 0) {
      return false;
    }
  }
  if (Status s = write_file_atomically(path, bytes); !s.is_ok()) return s;
  return true;
}

}  // namespace orlenta::content
