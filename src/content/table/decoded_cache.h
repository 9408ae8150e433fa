// Decoded entries of one table, kept for the next request that wants them, so a hot chapter is
// decoded once rather than on every answer. Least recently used goes first; the decoded bytes kept
// never exceed the capacity, and a value larger than the whole capacity is handed back but not
// kept. An answer holds its value by a shared pointer, so eviction never pulls bytes from under a
// request in flight. serve() keys an entry by its stored stream's address, so identical files,
// stored once, share one value. Thread-safe.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace orlenta::content {

// Enough for the interface's scripts, the search indexes and a few hundred chapters.
inline constexpr std::size_t kDecodedCacheBytes = 16u << 20;

class DecodedCache {
 public:
  using Value = std::shared_ptr<const std::string>;

  explicit DecodedCache(std::size_t capacity_bytes) : capacity_bytes_(capacity_bytes) {}
  DecodedCache(const DecodedCache&) = delete;
  DecodedCache& operator=(const DecodedCache&) = delete;

  // The value kept under `key`, now the most recently used; null when none is kept.
  Value find(const void* key);

  // Keeps `value` (not null) under `key` and returns it; when another thread kept one first, that
  // one is returned instead and `value` is dropped.
  Value insert(const void* key, Value value);

  std::size_t size_bytes() const;
  std::size_t capacity_bytes() const { return capacity_bytes_; }

 private:
  using Order = std::list<std::pair<const void*, Value>>;  // most recently used first

  const std::size_t capacity_bytes_;
  mutable std::mutex mutex_;
  Order order_;
  std::unordered_map<const void*, Order::iterator> index_;
  std::size_t size_bytes_ = 0;
};

}  // namespace orlenta::content
