// Runs fn(i) for i in [0, count) on `threads` workers; returns the first failure (by index). An
// exception thrown by fn(i) is that item's failure, named by name_of(i) ("name: reason"), and never
// ends the process.
#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "content/table/status.h"

namespace orlenta::content {

inline Status parallel_for(std::size_t count, unsigned threads, const std::function<Status(std::size_t)>& fn,
                           const std::function<std::string(std::size_t)>& name_of) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::vector<Status> errors(count);
  auto run_one = [&](std::size_t i) -> Status {
    try {
      return fn(i);
    } catch (const std::bad_alloc&) {
      return Status::io_error(name_of(i) + ": out of memory");
    } catch (const std::exception& error) {
      return Status::io_error(name_of(i) + ": " + error.what());
    }
  };
  auto work = [&] {
    for (std::size_t i = next++; i < count && !failed; i = next++) {
      errors[i] = run_one(i);
      if (!errors[i].is_ok()) failed = true;
    }
  };
  std::vector<std::jthread> workers;
  for (unsigned t = 1; t < threads; ++t) workers.emplace_back(work);
  work();
  for (auto& worker : workers) worker.join();
  for (Status& error : errors) {
    if (!error.is_ok()) return error;
  }
  return Status::ok();
}

}  // namespace orlenta::content
