// Reading a request's Accept-Encoding header (RFC 9110, section 12.5.3).
#pragma once

#include <string_view>

namespace orlenta::content {

// Whether a client sending `accept_encoding` decodes "br": named with a weight above zero, or
// covered by "*" with a weight above zero and not refused by name. Names are case-insensitive; an
// unreadable weight counts as a refusal. An empty header takes no coding.
bool accepts_brotli(std::string_view accept_encoding);

}  // namespace orlenta::content
