// Tasks for the UI thread from any thread, through GLib: each task is an idle source attached to
// the UI thread's main context, so it runs only where that context is iterated, never on the
// posting thread (g_main_context_invoke would run it on any thread that can acquire the context,
// as every thread can once the loop has returned). At shut-down finish() runs, on the UI thread,
// whatever is still queued; a queue destroyed unfinished releases its tasks unrun.
#pragma once

#include <glib.h>

#include <functional>
#include <memory>

namespace orlenta::host::gtk {

class UiTaskQueue {
 public:
  // `context`: the main context the UI thread iterates (nullptr: the default one).
  explicit UiTaskQueue(GMainContext* context);
  UiTaskQueue(const UiTaskQueue&) = delete;
  UiTaskQueue& operator=(const UiTaskQueue&) = delete;
  ~UiTaskQueue();

  // Any thread. Tasks run in the order posted. After finish() the task is not queued: it is
  // destroyed unrun, on the calling thread, and post() returns false.
  bool post(std::function<void()> task);

  // UI thread: runs every queued task now, and those they post in turn, then refuses new ones.
  // Destroy the queue on the UI thread too (finished or not), never from inside one of its tasks.
  void finish();

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace orlenta::host::gtk
