// The canon's book codes (from data/scripture-tables.json, compiled in): which codes are books,
// their canonical order and testament, and the canonical reference form "BOOK.C.V".
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace orlenta::content::search {

// 0 for GEN … 65 for REV; nullopt for a code that names no book.
std::optional<std::size_t> canonical_book_index(std::string_view code);

bool is_old_testament_book(std::string_view code);
bool is_new_testament_book(std::string_view code);

// A book code, a dot, a chapter and a dot and a verse, both decimal from 1 without leading zeros.
bool is_canonical_reference(std::string_view reference);

// A positive decimal number without leading zeros: "1", "150"; not "0", "01", "1a".
std::optional<int> positive_number(std::string_view text);

}  // namespace orlenta::content::search
