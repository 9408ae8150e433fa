// Replacing a file so that its path holds, at every moment, either the whole old file or the whole
// new one: the bytes go to a temporary file in the same directory, are flushed to disk, and the
// temporary file is renamed over the target; the directory is flushed after the rename. On any
// failure the temporary file is removed and the target is untouched. The packer's outputs and the
// updater's installation both write this way.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace orlenta::files {

// Which step failed, on which path, with which errno: each caller words its own sentence.
struct FileFailure {
  std::string step;  // "creating a file in", "writing", "setting the mode of", "flushing", "closing", "replacing", "removing"
  std::filesystem::path path;
  int error = 0;

  std::string reason() const;  // strerror(error)
};

// `unflushed` skips both flushes: for caches whose reader checks what it reads, where a file lost
// in a crash only costs its recomputation.
enum class Durability { flushed, unflushed };

// A new file's bytes written and flushed beside its target, not yet in place. Destroying it
// without commit() removes the temporary file.
class StagedFile {
 public:
  static std::variant<StagedFile, FileFailure> write(const std::filesystem::path& target,
                                                     std::span<const std::byte> bytes, mode_t mode,
                                                     Durability durability = Durability::flushed);

  StagedFile(StagedFile&& other) noexcept;
  StagedFile& operator=(StagedFile&&) = delete;
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();

  // Renames the temporary file over the target and flushes the directory. Once only.
  std::optional<FileFailure> commit();

 private:
  StagedFile(std::filesystem::path temporary, std::filesystem::path target, Durability durability);

  std::filesystem::path temporary_;  // empty once committed or moved from
  std::filesystem::path target_;
  Durability durability_;
};

// StagedFile::write, then commit.
std::optional<FileFailure> replace_file(const std::filesystem::path& target, std::span<const std::byte> bytes,
                                        mode_t mode, Durability durability = Durability::flushed);

// Removes `path` (a missing file is no failure) and flushes its directory, so that a later
// rename beside it cannot reach the disk before the removal.
std::optional<FileFailure> remove_file(const std::filesystem::path& path);

}  // namespace orlenta::files
