/*
 * Keeps resources in a mutex-guarded map keyed by ids counting up from 1. find hands out a shared
 * pointer, so a resource stays alive for a caller that holds it even after close removes its
 * entry.
 */
#include "host/services/resource_table.h"

#include <utility>

namespace orlenta::host {

ResourceId ResourceTable::add(std::shared_ptr<Resource> resource) {
  std::lock_guard lock(mutex_);
  const ResourceId rid = next_id_++;
  resources_.emplace(rid, std::move(resource));
  return rid;
}

bool ResourceTable::close(ResourceId rid) {
  std::shared_ptr<Resource> released;
  {
    std::lock_guard lock(mutex_);
    const auto found = resources_.find(rid);
    if (found == resources_.end()) return false;
    // Moved into a local so that, if this is the last reference, it is released only after the
    // lock is dropped.
    released = std::move(found->second);
    resources_.erase(found);
  }
  // The resource's destructor runs outside the lock: it may be long (a download's buffers).
  return true;
}

std::shared_ptr<Resource> ResourceTable::find(ResourceId rid) const {
  std::lock_guard lock(mutex_);
  const auto found = resources_.find(rid);
  return found == resources_.end() ? nullptr : found->second;
}

}  // namespace orlenta::host
