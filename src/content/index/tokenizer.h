// The search tokenizer shared by the index and the interface's query side: a token is a maximal run
// that starts with a letter or number (general categories L, N) and goes on over letters, numbers
// and combining marks (L, N, M). Its value is the run decomposed (NFD), without its combining marks,
// lower-cased by the root locale's full mapping (so a capital sigma ending the token becomes final
// sigma). Offsets count UTF-16 code units of the original text, as the interface does.
// Thread-safe: ICU's normalizer and case data are shared read-only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orlenta::content::search {

struct Token {
  std::string value;    // UTF-8
  std::uint32_t start;  // UTF-16 offset of the first code unit
  std::uint32_t end;    // UTF-16 offset after the last code unit
  bool operator==(const Token&) const = default;
};

// `text` must be valid UTF-8 (sources are checked when read).
std::vector<Token> tokenize(std::string_view text);

}  // namespace orlenta::content::search
