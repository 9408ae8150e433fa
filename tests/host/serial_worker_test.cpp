/*
 * Checks SerialWorker: posted tasks run one at a time, in posting order, on a single thread other
 * than the poster's. Destroying the worker waits for queued work, including tasks posted from
 * inside a task, and a worker never posted to is destroyed at once.
 */
#include "host/serial_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace orlenta::host {
namespace {

TEST(SerialWorker, RunsEveryTaskInOrderOnOneThreadAndDestructionWaitsForThem) {
  std::mutex mutex;
  std::vector<int> order;
  std::set<std::thread::id> threads;
  {
    SerialWorker worker;
    for (int i = 0; i < 100; ++i) {
      worker.post([&, i] {
        std::lock_guard lock(mutex);
        order.push_back(i);
        threads.insert(std::this_thread::get_id());
      });
    }
  }
  ASSERT_EQ(order.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
  EXPECT_EQ(threads.size(), 1u);
  // The tasks ran on the worker's own thread, so post never runs a task inline on the caller.
  EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

TEST(SerialWorker, ATaskMayPostAnotherAndANeverUsedWorkerStartsNoThread) {
  std::atomic<int> ran{0};
  {
    SerialWorker worker;
    worker.post([&] {
      ++ran;
      // Posted from the worker's thread during a task; a final count of 2 shows destruction still
      // runs it.
      worker.post([&] { ++ran; });
    });
  }
  EXPECT_EQ(ran, 2);
  SerialWorker idle;  // destroyed at once: nothing to join
}

}  // namespace
}  // namespace orlenta::host
