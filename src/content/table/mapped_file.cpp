/*
 * Maps a whole regular file read-only and privately, closing the descriptor on every path out of
 * open, and hands the mapping to a move-only MappedFile that unmaps it when destroyed or replaced
 * by a move. An empty file is not mapped: its MappedFile holds null and zero, which bytes() shows
 * as an empty span.
 */
#include "content/table/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace orlenta::content {
namespace {

Status os_error(const std::string& path, int error) {
  return Status::io_error(path + ": " + std::strerror(error));
}

}  // namespace

Result<MappedFile> MappedFile::open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return os_error(path, errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    // Saved before close, which may change errno.
    const int error = errno;
    ::close(fd);
    return os_error(path, error);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return Status::io_error(path + ": not a regular file");
  }
  const auto size = static_cast<std::size_t>(info.st_size);
  // mmap refuses a zero length, hence the unmapped empty case.
  if (size == 0) {
    ::close(fd);
    return MappedFile(nullptr, 0);
  }
  void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  const int error = errno;
  ::close(fd);  // the mapping keeps the file
  if (data == MAP_FAILED) return os_error(path, error);
  return MappedFile(static_cast<const std::byte*>(data), size);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    // Releases this object's own mapping before taking over the other's.
    if (data_ != nullptr) ::munmap(const_cast<std::byte*>(data_), size_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

MappedFile::~MappedFile() {
  if (data_ != nullptr) ::munmap(const_cast<std::byte*>(data_), size_);
}

}  // namespace orlenta::content
