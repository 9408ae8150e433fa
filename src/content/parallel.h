// Runs fn(i) for i in [0, count) on `threads` workers; returns the first failure (by index).
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

#include "content/status.h"

namespace orlenta::content {

// Workers claim indices from the shared counter. Once any item fails, no new index is claimed, but
// items already running still finish.
inline Status parallel_for(std::size_t count, unsigned threads,
                           const std::function<Status(std::size_t)>& fn) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::vector<Status> errors(count);
  auto work = [&] {
    for (std::size_t i = next++; i < count && !failed; i = next++) {
      errors[i] = fn(i);
      if (!errors[i].is_ok()) failed = true;
    }
  };
  std::vector<std::jthread> workers;
  // The calling thread is one of the workers, so a threads value of 0 or 1 runs every item inline.
  for (unsigned t = 1; t < threads; ++t) workers.emplace_back(work);
  work();
  for (auto& worker : workers) worker.join();
  // The failure returned is the one with the lowest index, not the first one to occur in time.
  for (Status& error : errors) {
    if (!error.is_ok()) return error;
  }
  return Status::ok();
}

}  // namespace orlenta::content
