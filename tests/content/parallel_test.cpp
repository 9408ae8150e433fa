/*
 * Tests for parallel_for over a count of indices on a chosen number of threads. An exception
 * thrown for an item becomes a failed Status prefixed with item_name of that index, and when
 * several items fail, the lowest failing index decides the result.
 */
#include "content/pack/parallel.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

namespace orlenta::content {
namespace {

std::string item_name(std::size_t i) { return "item " + std::to_string(i); }

TEST(ParallelFor, AWorkerThatThrowsBecomesThatItemsFailure) {
  struct Case {
    const char* name;
    void (*fail)();
    std::string expected;
  };
  const Case cases[] = {
      {"runtime_error", [] { throw std::runtime_error("the encoder failed"); }, "item 7: the encoder failed"},
      {"bad_alloc", [] { throw std::bad_alloc(); }, "item 7: out of memory"},
  };
  for (const Case& c : cases) {
    // One thread and four threads must give the same message, and bad_alloc is reported as "out of
    // memory".
    for (const unsigned threads : {1u, 4u}) {
      const Status status = parallel_for(
          100, threads,
          [&](std::size_t i) {
            if (i == 7) c.fail();
            return Status::ok();
          },
          item_name);
      EXPECT_FALSE(status.is_ok()) << c.name;
      EXPECT_EQ(status.message(), c.expected) << c.name << " on " << threads << " threads";
    }
  }
}

// Index 12 returns an error and index 30 throws; the result is index 12's Status, and a returned
// Status comes back without the name prefix.
TEST(ParallelFor, TheFirstFailureByIndexIsReturned) {
  const Status status = parallel_for(
      50, 1,
      [](std::size_t i) {
        if (i == 30) throw std::runtime_error("late");
        return i == 12 ? Status::io_error("early") : Status::ok();
      },
      item_name);
  EXPECT_EQ(status.message(), "early");
}

}  // namespace
}  // namespace orlenta::content
