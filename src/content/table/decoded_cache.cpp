/*
 * A thread-safe LRU cache. A list holds key–value pairs with the most recently used at the front,
 * and a hash map points each key at its list node. Every operation takes the one mutex. splice
 * moves nodes without invalidating the iterators stored in the map.
 */
#include "content/table/decoded_cache.h"

namespace orlenta::content {

DecodedCache::Value DecodedCache::find(const void* key) {
  std::lock_guard lock(mutex_);
  const auto found = index_.find(key);
  if (found == index_.end()) return nullptr;
  // Moves the hit to the front of the list, marking it most recently used.
  order_.splice(order_.begin(), order_, found->second);
  return found->second->second;
}

DecodedCache::Value DecodedCache::insert(const void* key, Value value) {
  const std::size_t bytes = value->size();
  std::lock_guard lock(mutex_);
  if (const auto found = index_.find(key); found != index_.end()) {
    order_.splice(order_.begin(), order_, found->second);
    return found->second->second;
  }
  // An oversized value is returned without being kept, so the eviction loop below never runs with
  // an empty list.
  if (bytes > capacity_bytes_) return value;
  // Because bytes is at most the capacity, this loop stops before the list is empty, since an
  // empty cache holds 0 bytes.
  while (size_bytes_ + bytes > capacity_bytes_) {
    const auto& [oldest_key, oldest] = order_.back();
    size_bytes_ -= oldest->size();
    index_.erase(oldest_key);
    order_.pop_back();
  }
  order_.emplace_front(key, value);
  index_.emplace(key, order_.begin());
  size_bytes_ += bytes;
  return value;
}

std::size_t DecodedCache::size_bytes() const {
  std::lock_guard lock(mutex_);
  return size_bytes_;
}

}  // namespace orlenta::content
