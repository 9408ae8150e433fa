/*
 * Turns a raw request path into a table key using string operations alone, with no lookup.
 */
#include "content/table/request_path.h"

#include <optional>

namespace orlenta::content {
namespace {

std::optional<int> hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

std::string request_key(std::string_view request_path) {
  const auto end = request_path.find_first_of("?#");
  if (end != std::string_view::npos) request_path = request_path.substr(0, end);

  std::string key;
  key.reserve(request_path.size() + 1);
  if (!request_path.starts_with('/')) key.push_back('/');
  for (std::size_t i = 0; i < request_path.size(); ++i) {
    const char c = request_path[i];
    // Two characters must follow the percent sign: "/a%4" keeps "%4" as written, while "/a%41"
    // becomes "/aA" (4*16 + 1 = 65).
    if (c == '%' && i + 2 < request_path.size()) {
      const auto high = hex_value(request_path[i + 1]), low = hex_value(request_path[i + 2]);
      if (high && low) {
        key.push_back(static_cast<char>(*high * 16 + *low));
        i += 2;
        continue;
      }
    }
    key.push_back(c);
  }
  // An empty path, or one that is only a query such as "?x", also arrives here as the added "/".
  if (key == "/") key = "/index.html";
  return key;
}

}  // namespace orlenta::content
