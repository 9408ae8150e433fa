/*
 * Answers questions about book codes and references from the two compiled-in testament lists.
 * canonical_book_index finds a code by linear search, Old Testament first, and numbers the New
 * Testament after it. The testament tests compare that index with the Old Testament's size.
 * is_canonical_reference combines the index with positive_number for chapter and verse.
 */
#include "content/index/bible_books.h"

#include <algorithm>
#include <charconv>

#include "content/pack/scripture_tables.h"

namespace orlenta::content::search {
using scripture_tables::kNewTestamentBooks;
using scripture_tables::kOldTestamentBooks;

std::optional<std::size_t> canonical_book_index(std::string_view code) {
  if (const auto it = std::find(kOldTestamentBooks.begin(), kOldTestamentBooks.end(), code); it != kOldTestamentBooks.end()) {
    return static_cast<std::size_t>(it - kOldTestamentBooks.begin());
  }
  if (const auto it = std::find(kNewTestamentBooks.begin(), kNewTestamentBooks.end(), code); it != kNewTestamentBooks.end()) {
    // The New Testament's first book gets the index kOldTestamentBooks.size().
    return kOldTestamentBooks.size() + static_cast<std::size_t>(it - kNewTestamentBooks.begin());
  }
  return std::nullopt;
}

bool is_old_testament_book(std::string_view code) {
  const auto index = canonical_book_index(code);
  return index && *index < kOldTestamentBooks.size();
}

bool is_new_testament_book(std::string_view code) {
  const auto index = canonical_book_index(code);
  return index && *index >= kOldTestamentBooks.size();
}

std::optional<int> positive_number(std::string_view text) {
  // Six digits at most, so the value is at most 999999 and fits an int; the leading-'0' test also
  // rejects "0" itself.
  if (text.empty() || text.front() == '0' || text.size() > 6) return std::nullopt;
  // The digit check also rejects a sign, which from_chars would accept.
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool is_canonical_reference(std::string_view reference) {
  const std::size_t first = reference.find('.');
  if (first == std::string_view::npos) return false;
  const std::size_t second = reference.find('.', first + 1);
  if (second == std::string_view::npos) return false;
  // The verse is everything after the second dot: "JHN.3.16" splits into "JHN", "3" and "16",
  // while "JHN.3.16.1" fails on the verse "16.1".
  return canonical_book_index(reference.substr(0, first)) &&
         positive_number(reference.substr(first + 1, second - first - 1)) &&
         positive_number(reference.substr(second + 1));
}

}  // namespace orlenta::content::search
