/*
 * Builds the in-app addresses that a search result links to. percent_encode walks a value byte by
 * byte: it keeps the bytes its predicate allows and writes the rest as %XX in upper-case hex.
 * form_encode and uri_component_encode differ only in that predicate and in whether a space
 * becomes '+'. The two address builders apply them to parameter values.
 */
#include "content/index/addresses.h"

namespace orlenta::content::search {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool is_alphanumeric(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

template <class Keep>
std::string percent_encode(std::string_view value, Keep keep, bool space_as_plus) {
  std::string out;
  for (const char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    if (keep(c)) {
      out.push_back(ch);
    } else if (c == ' ' && space_as_plus) {
      out.push_back('+');
    } else {
      // A UTF-8 "é" (bytes C3 A9) becomes "%C3%A9".
      out += {'%', kHex[c >> 4], kHex[c & 0xF]};
    }
  }
  return out;
}

}  // namespace

std::string form_encode(std::string_view value) {
  return percent_encode(
      value, [](unsigned char c) { return is_alphanumeric(c) || c == '*' || c == '-' || c == '.' || c == '_'; }, true);
}

std::string uri_component_encode(std::string_view value) {
  return percent_encode(
      value,
      [](unsigned char c) {
        return is_alphanumeric(c) || std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos;
      },
      false);
}

std::string library_address(const std::vector<std::pair<std::string_view, std::string_view>>& parameters) {
  std::string address = "/library?";
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i > 0) address.push_back('&');
    // Names are copied as given and only values are encoded, so {("q", "a b&c")} gives
    // "/library?q=a+b%26c".
    address += std::string(parameters[i].first) + "=" + form_encode(parameters[i].second);
  }
  return address;
}

std::string reader_address(const std::vector<ReferenceRange>& ranges, std::string_view edition) {
  // The book and chapter in the path come from the first range alone; front() needs `ranges` to be
  // non-empty.
  const std::string& opening = ranges.front().start;
  const std::size_t book_end = opening.find('.');
  const std::size_t chapter_end = opening.find('.', book_end + 1);
  std::string passage;
  for (const ReferenceRange& range : ranges) {
    if (!passage.empty()) passage.push_back(';');
    passage += range.start == range.end ? range.start : range.start + "-" + range.end;
  }
  // For example, ranges JHN.3.16–JHN.3.16 and JHN.3.18–JHN.3.21 with edition "x" give
  // "/read/JHN/3?translation=x&passage=JHN.3.16%3BJHN.3.18-JHN.3.21".
  return "/read/" + opening.substr(0, book_end) + "/" + opening.substr(book_end + 1, chapter_end - book_end - 1) +
         "?translation=" + uri_component_encode(edition) + "&passage=" + uri_component_encode(passage);
}

}  // namespace orlenta::content::search
