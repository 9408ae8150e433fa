/*
 * Checks an address for the opener. Any byte at or below space, or DEL, refuses it outright.
 * Otherwise the text before the first colon is compared, ignoring case, with the four openable
 * schemes.
 */
#include "host/services/outside_url.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace orlenta::host {
namespace {

constexpr std::array<std::string_view, 4> kOpenableSchemes{"http", "https", "mailto", "tel"};

// ranges::equal also requires equal lengths, so "http" does not match "https".
bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

bool is_openable_outside_url(std::string_view url) {
  // A control character or blank could be read differently by the program that receives the address.
  const bool clean = std::ranges::none_of(url, [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
  const auto colon = url.find(':');
  if (!clean || colon == std::string_view::npos) return false;
  const std::string_view scheme = url.substr(0, colon);
  const bool known = std::ranges::any_of(kOpenableSchemes, [&](std::string_view openable) {
    return equals_ignoring_case(scheme, openable);
  });
  // Something must follow the colon: "mailto:" alone is refused, while "HTTPS:x" passes.
  return known && colon + 1 < url.size();
}

}  // namespace orlenta::host
