// Runs work on a new thread with a stack of a given size and waits for it. The generated
// application context needs far more stack than the main thread's default to be built.
#pragma once

#include <cstddef>
#include <functional>

namespace orlenta::host {

inline constexpr std::size_t kContextStackBytes = 8 * 1024 * 1024;

// False when the thread could not be created (`work` did not run); true once `work` has returned.
[[nodiscard]] bool run_on_thread_with_stack(std::size_t stack_bytes, const std::function<void()>& work);

}  // namespace orlenta::host
