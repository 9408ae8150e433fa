/*
 * Checks that build_app_context refuses input that does not open as a table, both 4096 filler
 * bytes and an empty span, and gives a non-empty reason.
 */
#include "host/app_context.h"

#include <gtest/gtest.h>

#include <string>

namespace orlenta::host {
namespace {

TEST(AppContext, ATableThatDoesNotOpenFailsWithItsReason) {
  const std::string garbage(4096, 'x');
  const auto context = build_app_context(std::as_bytes(std::span(garbage)));
  ASSERT_FALSE(context.ok());
  EXPECT_FALSE(context.status().message().empty());
  EXPECT_FALSE(build_app_context({}).ok());
}

}  // namespace
}  // namespace orlenta::host
