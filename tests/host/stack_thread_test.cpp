/*
 * Checks that run_on_thread_with_stack runs its work on another thread whose stack is at least the
 * requested size, reading the size back through the glibc call pthread_getattr_np, and pins
 * kContextStackBytes at 8 MiB.
 */
#include "host/stack_thread.h"

#include <gtest/gtest.h>
#include <pthread.h>

namespace orlenta::host {
namespace {

TEST(StackThread, WorkRunsOnAThreadWithTheRequestedStack) {
  std::size_t stack = 0;
  bool other_thread = false;
  const pthread_t caller = pthread_self();
  ASSERT_TRUE(run_on_thread_with_stack(kContextStackBytes, [&] {
    other_thread = !pthread_equal(caller, pthread_self());
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_getattr_np(pthread_self(), &attributes), 0);
    pthread_attr_getstacksize(&attributes, &stack);
    pthread_attr_destroy(&attributes);
  }));
  EXPECT_TRUE(other_thread);
  // Only a lower bound is checked, so a larger reported stack also passes.
  EXPECT_GE(stack, kContextStackBytes);
  EXPECT_EQ(kContextStackBytes, 8'388'608u);
}

}  // namespace
}  // namespace orlenta::host
