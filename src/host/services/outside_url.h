// Which addresses the opener hands to the system's default browser.
#pragma once

#include <string_view>

namespace orlenta::host {

// True only for an absolute "http:", "https:", "mailto:" or "tel:" address (scheme in any letter
// case) without control characters or surrounding blanks. Everything else ("file:", "javascript:",
// "data:", relative addresses) stays in the program.
bool is_openable_outside_url(std::string_view url);

}  // namespace orlenta::host
