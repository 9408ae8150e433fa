/*
 * Runs a function on a fresh pthread created with the requested stack size and joins it, so the
 * caller blocks as it would for a direct call.
 */
#include "host/stack_thread.h"

#include <pthread.h>

namespace orlenta::host {

bool run_on_thread_with_stack(std::size_t stack_bytes, const std::function<void()>& work) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  const bool sized = pthread_attr_setstacksize(&attributes, stack_bytes) == 0;
  pthread_t thread;
  const bool created =
      sized && pthread_create(
                   &thread, &attributes,
                   [](void* data) -> void* {
                     (*static_cast<const std::function<void()>*>(data))();
                     return nullptr;
                   },
                   const_cast<std::function<void()>*>(&work)) == 0;
  pthread_attr_destroy(&attributes);
  if (!created) return false;
  pthread_join(thread, nullptr);
  return true;
}

}  // namespace orlenta::host
