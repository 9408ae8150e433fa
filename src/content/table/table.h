// Read-only view of a packed content table (.orlpack): every file the web view can ask for, keyed
// by its absolute path ("/corpus/.../JHN/1.json"), stored as a Brotli stream.
//
// A Table does not own its bytes: they are the executable's read-only data (embedded.h) or a
// MappedFile, and must outlive the Table. Opening checks the header and that every section lies
// inside the bytes, in constant time, and allocates nothing; each entry's own offsets are checked
// when a lookup reaches it, so a corrupt or foreign table fails cleanly and is never read out of
// bounds. The header declares the largest raw length of any entry (at most
// format::kRawLengthLimit); an entry claiming more is treated as corrupt, so decoding never
// allocates beyond that bound. A Table is immutable: any number of threads may call it at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "content/table/file_kind.h"
#include "content/table/status.h"

namespace orlenta::content {

// One file of the table, as found by Table::find or Table::entry.
struct EntryRef {
  std::string_view path;                   // absolute, begins with "/"
  FileKind kind = FileKind::other;         // from the file's extension
  std::uint32_t raw_length = 0;            // decompressed size in bytes
  std::span<const std::byte, 32> sha256;   // digest of the decompressed bytes
  std::span<const std::byte> blob;         // the stored Brotli stream
};

class Table {
 public:
  // Validates the header and section bounds of `bytes`. Constant time, no allocation.
  static Result<Table> open(std::span<const std::byte> bytes);

  // The entry stored under `path`, or nullopt (a clean miss) for any other path, including
  // malformed ones. No allocation.
  std::optional<EntryRef> find(std::string_view path) const;

  // The decompressed bytes of an entry; allocates at most its raw length, as the stream yields
  // bytes. Fails on a corrupt stream, a size mismatch or a raw length above the table's bound.
  Result<std::string> decode(const EntryRef& entry) const;

  std::size_t size() const { return entry_count_; }

  // The largest raw length any entry may have.
  std::uint32_t max_raw_length() const { return max_raw_length_; }

  // Entry number `index` (< size()), in the table's stored order; nullopt if that entry's offsets
  // do not lie inside the table.
  std::optional<EntryRef> entry(std::size_t index) const;

 private:
  Table() = default;

  std::uint64_t seed_ = 0;
  std::uint32_t entry_count_ = 0;
  std::uint32_t bucket_count_ = 0;
  std::uint32_t max_raw_length_ = 0;
  const std::byte* pilots_ = nullptr;
  const std::byte* slots_ = nullptr;
  std::span<const std::byte> records_;
  const std::byte* digests_ = nullptr;
  std::span<const std::byte> blobs_;
};

}  // namespace orlenta::content
