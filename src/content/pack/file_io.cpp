/*
 * Low-level file helpers for the packer. read_file reads a whole file with POSIX open and read,
 * holds_bytes compares a file's mapped contents with given bytes, and read_file and file_error
 * both report failures as an I/O Status of the form "path: strerror text".
 */
#include "content/pack/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "content/table/mapped_file.h"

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
  // The size only sets a reservation; reading runs to end of file, so a file that changed size
  // meanwhile is still read whole.
  if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // Interrupted reads are retried instead of failing.
      if (errno == EINTR) continue;
      // errno is saved before close, which may overwrite it.
      const int error = errno;
      ::close(fd);
      return os_error(path, error);
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

bool holds_bytes(const std::filesystem::path& path, std::string_view bytes) {
  Result<MappedFile> existing = MappedFile::open(path.string());
  // Failing to open or map the file counts as not holding the bytes, so the caller writes it.
  if (!existing.ok()) return false;
  const auto old = existing->bytes();
  // The empty check keeps memcmp off the data pointers when there is nothing to compare.
  return old.size() == bytes.size() && (bytes.empty() || std::memcmp(old.data(), bytes.data(), bytes.size()) == 0);
}

Status file_error(const files::FileFailure& failure) { return os_error(failure.path, failure.error); }

}  // namespace orlenta::content
