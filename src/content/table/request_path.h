// Step one of serving: the table key a request names. Pure; no lookup.
#pragma once

#include <string>
#include <string_view>

namespace orlenta::content {

// Drops the query and fragment, percent-decodes (an invalid escape is kept as it is), makes the
// path absolute and maps "/" to "/index.html". The result is only ever used as a table key.
std::string request_key(std::string_view request_path);

}  // namespace orlenta::content
