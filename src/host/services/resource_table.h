// Handles ("rid") that services give the page for objects living in the host, such as a pending
// update, until the page releases them with "plugin:resources|close". Thread-safe: services add and
// look up resources from their background tasks.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace orlenta::host {

using ResourceId = std::uint32_t;

// Base of everything kept in the table; services derive their own kinds from it.
class Resource {
 public:
  virtual ~Resource() = default;
};

class ResourceTable {
 public:
  ResourceId add(std::shared_ptr<Resource> resource);

  // The resource under `rid` if it is of kind T, else null.
  template <class T>
  std::shared_ptr<T> get(ResourceId rid) const {
    return std::dynamic_pointer_cast<T>(find(rid));
  }

  // Releases `rid`; false when no resource has that id.
  bool close(ResourceId rid);

 private:
  std::shared_ptr<Resource> find(ResourceId rid) const;

  mutable std::mutex mutex_;
  ResourceId next_id_ = 1;
  std::unordered_map<ResourceId, std::shared_ptr<Resource>> resources_;
};

}  // namespace orlenta::host
