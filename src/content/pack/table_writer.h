// Lays out the bytes of a content table (format.h) from its entries and blobs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/table/file_kind.h"
#include "content/pack/sha256.h"

namespace orlenta::content {

struct TableEntry {
  std::string path;
  FileKind kind;
  std::uint32_t raw_length;
  Digest sha256;
  std::uint32_t blob;  // index into the blobs
};

// Deterministic: the same entries (in the same order) and blobs give the same bytes.
// Paths must be distinct; every blob index must be valid; raw lengths at most
// format::kRawLengthLimit.
std::string write_table(const std::vector<TableEntry>& entries, const std::vector<std::string>& blobs);

}  // namespace orlenta::content
