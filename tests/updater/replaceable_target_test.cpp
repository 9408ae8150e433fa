#include "host/updater/replaceable_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "update_server_fixture.h"

namespace orlenta::updater::testing {
namespace {

constexpr uid_t kNobody = 65534;

// For the super-user, who may write anywhere, the checks that must refuse run as "nobody"
// (effective ids only, restored afterwards); for anyone else they run as they are.
class AsUnprivilegedUser {
 public:
  AsUnprivilegedUser() : root_(::geteuid() == 0) {
    if (root_ && (::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0)) throw std::runtime_error("seteuid failed");
  }
  ~AsUnprivilegedUser() {
    if (root_ && (::seteuid(0) != 0 || ::setegid(0) != 0)) std::abort();
  }
  AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
  AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

 private:
  bool root_;
};

constexpr fs::perms kReadAndSearch = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;

class ReplaceableTargetTest : public UpdateServerFixture {
 protected:
  // Everyone may reach the program's directory; only its owner may write in it.
  ReplaceableTargetTest() { fs::permissions(directory_, kReadAndSearch | fs::perms::owner_write); }
  ~ReplaceableTargetTest() override { fs::permissions(target_.parent_path(), fs::perms::owner_all); }

  // Read-only for everyone but the super-user.
  void make_program_directory_read_only() { fs::permissions(target_.parent_path(), kReadAndSearch); }
};

TEST_F(ReplaceableTargetTest, AProgramInAWritableDirectoryCanBeReplaced) {
  EXPECT_TRUE(check_replaceable(target_).is_ok());
  EXPECT_TRUE(check_replaceable(target_.parent_path() / "not-yet-installed").is_ok());
}

TEST_F(ReplaceableTargetTest, AProgramInADirectoryTheUserCannotWriteIsRefused) {
  make_program_directory_read_only();
  AsUnprivilegedUser unprivileged;
  auto status = check_replaceable(target_);
  EXPECT_EQ(status.message(), "The update could not be installed: this user cannot replace " + target_.string() +
                                  " (Permission denied).");
}

TEST_F(ReplaceableTargetTest, InAStickyDirectoryOnlyTheOwnerMayReplace) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a file of another user";
  fs::permissions(target_.parent_path(), fs::perms::all | fs::perms::sticky_bit);
  AsUnprivilegedUser unprivileged;
  EXPECT_FALSE(check_replaceable(target_).is_ok());
  EXPECT_TRUE(check_replaceable(target_.parent_path() / "not-yet-installed").is_ok());
}

TEST_F(ReplaceableTargetTest, WithoutTheProgramsFileNothingCanBeReplaced) {
  EXPECT_EQ(check_replaceable({}).message(),
            "The update could not be installed: the running program's file was not found.");
}

// A copy installed where the user cannot write: the update is refused before its installer is
// requested, and the installed file stays as it was.
TEST_F(ReplaceableTargetTest, AnUpdateOfAProgramTheUserCannotReplaceIsRefusedBeforeDownloading) {
  publish_signed(installer_);
  auto update = checked_update();
  make_program_directory_read_only();
  Status status = Status::ok();
  {
    AsUnprivilegedUser unprivileged;
    status = updater().download_and_install(update, [this](const DownloadEvent& event) { events_.push_back(event); });
  }
  EXPECT_TRUE(status.message().starts_with("The update could not be installed: this user cannot replace"))
      << status.message();
  EXPECT_EQ(server_.request_count(kInstallerPath), 0);
  EXPECT_TRUE(events_.empty());
  expect_target_untouched();
}

}  // namespace
}  // namespace orlenta::updater::testing
