// A term's posting list: pairs (global block number, token position) in ascending order, written as
// little-endian base-128 varints. The first integer of a pair is the block's increase over the
// previous pair's block (over 0 for the first); the second is the position when the block
// increased, else the increase over the previous pair's position. Stored as standard Base64.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orlenta::content::search {

struct Posting {
  std::uint32_t block;
  std::uint32_t position;
  bool operator==(const Posting&) const = default;
  auto operator<=>(const Posting&) const = default;
};

// `postings` sorted ascending; returns the Base64 text.
std::string encode_postings(const std::vector<Posting>& postings);

// The inverse; nullopt for Base64 that does not decode or a varint that runs past the data or
// takes more than 5 bytes.
std::optional<std::vector<Posting>> decode_postings(std::string_view base64);

}  // namespace orlenta::content::search
