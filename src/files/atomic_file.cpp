/*
 * Writes new bytes to a uniquely named hidden file beside the target and only then renames it over
 * the target, so the path never shows a partial file. StagedFile owns the temporary name: its
 * destructor unlinks it unless commit renamed it or the object was moved from, so any early return
 * from write removes it. replace_file chains write and commit; remove_file unlinks and flushes the
 * directory.
 */
#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace orlenta::files {
namespace {

std::filesystem::path directory_of(const std::filesystem::path& path) {
  auto directory = path.parent_path();
  // A bare filename has an empty parent; "." stands for the working directory, which open accepts.
  return directory.empty() ? std::filesystem::path(".") : directory;
}

// The rename is already done whatever this gives, so a directory that cannot be flushed does not
// turn the replacement into a failure.
void flush_directory(const std::filesystem::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Closes the descriptor on every path out of StagedFile::write.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Marks the descriptor closed before closing it, so the destructor does not close the number
  // again.
  int close() { return ::close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

}  // namespace

std::string FileFailure::reason() const { return std::strerror(error); }

StagedFile::StagedFile(std::filesystem::path temporary, std::filesystem::path target, Durability durability)
    : temporary_(std::move(temporary)), target_(std::move(target)), durability_(durability) {}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : temporary_(std::exchange(other.temporary_, {})),
      target_(std::move(other.target_)),
      durability_(other.durability_) {}

StagedFile::~StagedFile() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

std::variant<StagedFile, FileFailure> StagedFile::write(const std::filesystem::path& target,
                                                        std::span<const std::byte> bytes, mode_t mode,
                                                        Durability durability) {
  const auto directory = directory_of(target);
  // Beside the target so the rename stays on one filesystem: for "/data/app.cfg" the pattern is
  // "/data/.app.cfg.new-XXXXXX", whose X's mkstemp replaces in place in the copy below.
  std::string pattern = (directory / ("." + target.filename().string() + ".new-XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  Descriptor fd(::mkstemp(name.data()));
  if (fd.get() < 0) return FileFailure{"creating a file in", directory, errno};
  StagedFile staged(std::filesystem::path(name.data()), target, durability);

  const std::byte* at = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    // write may store fewer bytes than asked; the loop advances by what was written and retries on
    // EINTR.
    const ssize_t written = ::write(fd.get(), at, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return FileFailure{"writing", staged.temporary_, errno};
    }
    at += written;
    left -= static_cast<std::size_t>(written);
  }
  if (::fchmod(fd.get(), mode) != 0) return FileFailure{"setting the mode of", staged.temporary_, errno};
  if (durability == Durability::flushed && ::fsync(fd.get()) != 0) return FileFailure{"flushing", staged.temporary_, errno};
  // A failing close can report a write error, so it is checked before the file counts as staged.
  if (fd.close() != 0) return FileFailure{"closing", staged.temporary_, errno};
  return staged;
}

std::optional<FileFailure> StagedFile::commit() {
  // On failure temporary_ stays set, so the destructor still removes the temporary file.
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return FileFailure{"replacing", target_, errno};
  temporary_.clear();
  if (durability_ == Durability::flushed) flush_directory(directory_of(target_));
  return std::nullopt;
}

std::optional<FileFailure> replace_file(const std::filesystem::path& target, std::span<const std::byte> bytes,
                                        mode_t mode, Durability durability) {
  auto staged = StagedFile::write(target, bytes, mode, durability);
  if (auto* failure = std::get_if<FileFailure>(&staged)) return std::move(*failure);
  return std::get<StagedFile>(staged).commit();
}

std::optional<FileFailure> remove_file(const std::filesystem::path& path) {
  // A missing file counts as removed, and the directory is still flushed.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return FileFailure{"removing", path, errno};
  flush_directory(directory_of(path));
  return std::nullopt;
}

}  // namespace orlenta::files
