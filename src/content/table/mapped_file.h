// A file mapped read-only into memory, for tables that are not embedded (orlenta-serve, tests).
// Move-only; the mapping lives as long as the object.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "content/table/status.h"

namespace orlenta::content {

class MappedFile {
 public:
  static Result<MappedFile> open(const std::string& path);

  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::span<const std::byte> bytes() const { return {data_, size_}; }

 private:
  MappedFile(const std::byte* data, std::size_t size) : data_(data), size_(size) {}

  const std::byte* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace orlenta::content
