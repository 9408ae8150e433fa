// The packer's half of the table's perfect hash (table/perfect_hash.h): the search for a seed and
// pilots that send every key to its own slot.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "content/table/perfect_hash.h"

namespace orlenta::content {

struct PerfectHash {
  std::uint64_t seed = 0;
  std::vector<std::uint32_t> pilots;  // one per bucket
  std::vector<std::uint32_t> slots;   // slot of each key, in the order the keys were given
};

// Finds seed and pilots for distinct keys, deterministically (a fixed sequence of seeds).
// Empty keys give an empty hash.
PerfectHash build_perfect_hash(std::span<const std::string_view> keys);

}  // namespace orlenta::content
