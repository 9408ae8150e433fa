/*
 * Checks ResourceTable's handle rules: each add returns a new id, get<T> yields the object only
 * for the type it was stored as and nullptr otherwise, and close succeeds once per id while other
 * handles stay usable.
 */
#include "host/services/resource_table.h"

#include <gtest/gtest.h>

namespace orlenta::host {
namespace {

struct Update final : Resource {};
struct Bytes final : Resource {};

TEST(ResourceTable, HandlesAreDistinctTypedAndReleasedOnce) {
  ResourceTable table;
  const ResourceId update = table.add(std::make_shared<Update>());
  const ResourceId bytes = table.add(std::make_shared<Bytes>());
  EXPECT_NE(update, bytes);
  EXPECT_NE(table.get<Update>(update), nullptr);
  EXPECT_EQ(table.get<Bytes>(update), nullptr);
  EXPECT_TRUE(table.close(update));
  EXPECT_FALSE(table.close(update));
  EXPECT_EQ(table.get<Update>(update), nullptr);
  EXPECT_NE(table.get<Bytes>(bytes), nullptr);
}

}  // namespace
}  // namespace orlenta::host
