/*
 * Checks that restart_executable drops a trailing " (deleted)" marker from the executable's path,
 * as seen once the old image was replaced, but keeps the same text when it sits inside the path.
 */
#include "host/restart.h"

#include <gtest/gtest.h>

namespace orlenta::host {
namespace {

TEST(Restart, StartsTheExecutableAtItsPathEvenWhenTheOldImageWasReplaced) {
  EXPECT_EQ(restart_executable("/opt/orlenta/orlenta"), "/opt/orlenta/orlenta");
  EXPECT_EQ(restart_executable("/opt/orlenta/orlenta (deleted)"), "/opt/orlenta/orlenta");
  EXPECT_EQ(restart_executable("/opt/my (deleted) app/orlenta"), "/opt/my (deleted) app/orlenta");
}

}  // namespace
}  // namespace orlenta::host
