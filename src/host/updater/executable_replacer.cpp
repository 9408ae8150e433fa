#include "host/updater/executable_replacer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace orlenta::updater {
namespace {

using content::Status;

Status failure(std::string_view step, const std::filesystem::path& path, int error) {
  return Status::io_error("The update could not be installed: " + std::string(step) + " " + path.string() +
                          " failed (" + std::strerror(error) + ").");
}

// Closes and, unless released, removes the temporary file.
class TemporaryFile {
 public:
  TemporaryFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!released_) ::unlink(path_.c_str());
  }
  int fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }
  int close() {
    int result = ::close(fd_);
    fd_ = -1;
    return result;
  }
  void release() { released_ = true; }

 private:
  int fd_;
  std::filesystem::path path_;
  bool released_ = false;
};

}  // namespace

Status replace_executable(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
  auto directory = target.parent_path();
  if (directory.empty()) directory = ".";

  // Keep the installed file's permissions; a missing target gets those of a normal program.
  mode_t mode = 0755;
  struct stat installed {};
  if (::stat(target.c_str(), &installed) == 0) {
    mode = installed.st_mode & 07777;
  } else if (errno != ENOENT) {
    return failure("reading", target, errno);
  }

  std::string pattern = (directory / ("." + target.filename().string() + ".update-XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return failure("creating a file in", directory, errno);
  TemporaryFile temporary(fd, std::filesystem::path(name.data()));

  const std::uint8_t* at = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t written = ::write(temporary.fd(), at, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return failure("writing", temporary.path(), errno);
    }
    at += written;
    left -= static_cast<std::size_t>(written);
  }
  if (::fchmod(temporary.fd(), mode) != 0) return failure("setting the mode of", temporary.path(), errno);
  if (::fsync(temporary.fd()) != 0) return failure("flushing", temporary.path(), errno);
  if (temporary.close() != 0) return failure("closing", temporary.path(), errno);

  if (::rename(temporary.path().c_str(), target.c_str()) != 0) return failure("replacing", target, errno);
  temporary.release();

  // Make the rename itself durable. The new program is already in place whatever this gives, so
  // a directory that cannot be flushed does not turn the installation into a failure.
  int dir_fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd >= 0) {
    ::fsync(dir_fd);
    ::close(dir_fd);
  }
  return Status::ok();
}

}  // namespace orlenta::updater
