// The content table linked into the executable's read-only data by the CMake function
// orlenta_embed_table(target pack_file). Only a target that embeds a table may include this.
#pragma once

#include <cstddef>
#include <span>

extern "C" {
extern const unsigned char orlenta_embedded_table_begin[];
extern const unsigned char orlenta_embedded_table_end[];
}

namespace orlenta::content {

// The embedded table's bytes; open them with Table::open. No file is read.
inline std::span<const std::byte> embedded_table_bytes() {
  return {reinterpret_cast<const std::byte*>(orlenta_embedded_table_begin),
          reinterpret_cast<const std::byte*>(orlenta_embedded_table_end)};
}

}  // namespace orlenta::content
