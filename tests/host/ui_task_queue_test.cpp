#include "host/gtk/ui_task_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace orlenta::host::gtk {
namespace {

// Counts how often it is destroyed: every posted task is destroyed exactly once, run or not.
struct Witness {
  explicit Witness(std::atomic<int>& destroyed) : destroyed_(destroyed) {}
  ~Witness() { ++destroyed_; }
  std::atomic<int>& destroyed_;
};

// The UI thread is the test's thread, iterating a context of its own.
class UiTaskQueueTest : public ::testing::Test {
 protected:
  UiTaskQueueTest() : context_(g_main_context_new()), loop_(g_main_loop_new(context_, FALSE)) {
    g_main_context_push_thread_default(context_);
  }
  ~UiTaskQueueTest() override {
    g_main_context_pop_thread_default(context_);
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
  }

  GMainContext* context_;
  GMainLoop* loop_;
  const std::thread::id ui_thread_ = std::this_thread::get_id();
};

TEST_F(UiTaskQueueTest, TasksPostedWhileTheLoopQuitsRunOnTheUiThreadOrNotAtAll) {
  constexpr int kWorkers = 4, kTasksEach = 2000;
  std::atomic<int> ran{0}, ran_elsewhere{0}, destroyed{0}, refused{0};
  std::atomic<bool> go{false};
  {
    UiTaskQueue queue(context_);
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
      workers.emplace_back([&, w] {
        while (!go) std::this_thread::yield();
        for (int i = 0; i < kTasksEach; ++i) {
          if (w == 0 && i == kTasksEach / 4) queue.post([this] { g_main_loop_quit(loop_); });
          auto witness = std::make_shared<Witness>(destroyed);
          const bool queued = queue.post([&, witness] {
            ++ran;
            if (std::this_thread::get_id() != ui_thread_) ++ran_elsewhere;
          });
          if (!queued) ++refused;
        }
      });
    }
    // The loop quits part way and the queue finishes while the workers go on posting: nobody
    // iterates the context any more, as at shut-down, when a task could run on the thread that
    // posted it.
    go = true;
    g_main_loop_run(loop_);
    queue.finish();
    for (auto& worker : workers) worker.join();
    EXPECT_FALSE(queue.post([] {}));
  }
  EXPECT_EQ(ran_elsewhere, 0);
  EXPECT_EQ(ran + refused, kWorkers * kTasksEach);
  EXPECT_EQ(destroyed, kWorkers * kTasksEach);
}

TEST_F(UiTaskQueueTest, RunsTasksInOrderAndFinishRunsWhatTheyPostInTurn) {
  std::vector<int> order;
  UiTaskQueue queue(context_);
  for (int i = 0; i < 5; ++i) queue.post([&, i] { order.push_back(i); });
  g_main_context_iteration(context_, FALSE);
  queue.post([&] {
    order.push_back(5);
    queue.post([&] { order.push_back(6); });
  });
  queue.finish();
  // Done once: nothing queued is left for the context either.
  while (g_main_context_iteration(context_, FALSE)) {
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(UiTaskQueueTest, AQueueDestroyedUnfinishedReleasesItsTasksUnrun) {
  std::atomic<int> destroyed{0};
  bool ran = false;
  {
    UiTaskQueue queue(context_);
    auto witness = std::make_shared<Witness>(destroyed);
    queue.post([&ran, witness] { ran = true; });
  }
  while (g_main_context_iteration(context_, FALSE)) {
  }
  EXPECT_FALSE(ran);
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace orlenta::host::gtk
