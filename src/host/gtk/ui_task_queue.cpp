#include "host/gtk/ui_task_queue.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orlenta::host::gtk {

// Everything a task crosses threads through is guarded by `mutex`; GLib only carries the wake-up
// (an idle source per task, found again by its address when it fires).
struct UiTaskQueue::State {
  struct Queued {
    GSource* source;  // a reference of ours
    std::function<void()> task;
  };

  explicit State(GMainContext* ui_context) : context(g_main_context_ref(ui_context)) {}
  ~State() { g_main_context_unref(context); }

  GMainContext* const context;
  std::atomic<bool> open{true};
  std::mutex mutex;
  std::uint64_t next_number = 0;
  std::map<std::uint64_t, Queued> queued;                  // by post order
  std::unordered_map<GSource*, std::uint64_t> number_of;  // the task each source stands for

  // Takes the task of `source` out of the queue, if it is still there.
  std::function<void()> take(GSource* source) {
    std::lock_guard lock(mutex);
    const auto number = number_of.find(source);
    if (number == number_of.end()) return {};
    const auto it = queued.find(number->second);
    std::function<void()> task = std::move(it->second.task);
    g_source_unref(it->second.source);
    number_of.erase(number);
    queued.erase(it);
    return task;
  }

  // Takes every queued task out, in order; closes the queue when there are none.
  std::vector<Queued> take_all_or_close() {
    std::lock_guard lock(mutex);
    std::vector<Queued> all;
    for (auto& [number, entry] : queued) all.push_back(std::move(entry));
    queued.clear();
    number_of.clear();
    if (all.empty()) open = false;
    return all;
  }
};

namespace {

gboolean run_posted(gpointer state_data) {
  auto* state = static_cast<UiTaskQueue::State*>(state_data);
  if (std::function<void()> task = state->take(g_main_current_source())) task();
  return G_SOURCE_REMOVE;
}

}  // namespace

UiTaskQueue::UiTaskQueue(GMainContext* context)
    : state_(std::make_unique<State>(context != nullptr ? context : g_main_context_default())) {}

// On the UI thread, so no task is running: destroying the sources leaves none to fire later.
UiTaskQueue::~UiTaskQueue() {
  state_->open = false;
  for (auto& entry : state_->take_all_or_close()) {
    g_source_destroy(entry.source);
    g_source_unref(entry.source);
  }
}

bool UiTaskQueue::post(std::function<void()> task) {
  std::unique_lock lock(state_->mutex);
  if (!state_->open) {
    lock.unlock();
    task = nullptr;  // destroyed here, outside the lock
    return false;
  }
  GSource* source = g_idle_source_new();
  g_source_set_priority(source, G_PRIORITY_DEFAULT);
  g_source_set_callback(source, &run_posted, state_.get(), nullptr);
  const std::uint64_t number = state_->next_number++;
  state_->queued.emplace(number, State::Queued{source, std::move(task)});
  state_->number_of.emplace(source, number);
  // Attaching wakes the UI thread; the task cannot be taken before this lock is released.
  g_source_attach(source, state_->context);
  return true;
}

void UiTaskQueue::finish() {
  for (;;) {
    std::vector<State::Queued> batch = state_->take_all_or_close();
    if (batch.empty()) return;
    for (auto& entry : batch) {
      g_source_destroy(entry.source);
      g_source_unref(entry.source);
      entry.task();
    }
  }
}

}  // namespace orlenta::host::gtk
