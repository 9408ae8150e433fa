/*
 * Tests replace_executable in a private temporary directory holding a mode-0750 file named
 * orlenta. On success the new bytes must sit under the target's path with its mode kept, while a
 * descriptor opened on the old file still reads the old content. On failure a status with a fixed
 * message prefix is returned and no temporary file is left; directory entry counts show what
 * remains.
 */
#include "host/updater/executable_replacer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace orlenta::updater {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ExecutableReplacerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "orlenta-replace-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, so pattern then names the directory it created.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    target_ = directory_ / "orlenta";
    std::ofstream(target_) << "old program";
    fs::permissions(target_, fs::perms(0750));
  }
  void TearDown() override { fs::remove_all(directory_); }

  fs::path directory_;
  fs::path target_;
};

TEST_F(ExecutableReplacerTest, ReplacesTheFileByRenameKeepingItsMode) {
  // Kept open across the replacement to show whether the old file's contents were changed.
  int old_file = ::open(target_.c_str(), O_RDONLY);
  ASSERT_GE(old_file, 0);
  std::string installer = "new program";
  auto status = replace_executable(target_, std::span(reinterpret_cast<const std::uint8_t*>(installer.data()),
                                                      installer.size()));
  ASSERT_TRUE(status.is_ok()) << status.message();
  EXPECT_EQ(read_all(target_), "new program");
  EXPECT_EQ(fs::status(target_).permissions(), fs::perms(0750));
  // The running program's file was never written to: it was swapped for a new one whole.
  char buffer[32] = {};
  // 11 is the length of "old program"; the buffer's zero fill ends the string for STREQ.
  EXPECT_EQ(::pread(old_file, buffer, sizeof buffer, 0), 11);
  EXPECT_STREQ(buffer, "old program");
  ::close(old_file);
  // Only the target is left: no temporary copy remains beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1);
}

TEST_F(ExecutableReplacerTest, AFailureLeavesNothingBehind) {
  // The parent directory does not exist, so even the temporary file cannot be created.
  auto status = replace_executable(directory_ / "missing-folder" / "orlenta", {});
  EXPECT_FALSE(status.is_ok());
  EXPECT_TRUE(status.message().starts_with("The update could not be installed")) << status.message();
  // Renaming a file over a directory fails after the bytes were written: the temporary goes away.
  fs::create_directory(directory_ / "folder");
  status = replace_executable(directory_ / "folder", {});
  EXPECT_FALSE(status.is_ok());
  EXPECT_EQ(read_all(target_), "old program");
  // Two entries, the target and folder: the temporary written before the failing rename was
  // removed.
  EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace orlenta::updater
