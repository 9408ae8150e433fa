// Where the web view may go. Top-level navigation never leaves the app's origin: an outside address
// is handed to the opener's rules instead of being loaded, and no second window is ever opened.
// Frames need no rule of their own: the page policy (frame-src 'none') forbids them.
#pragma once

#include <string_view>

namespace orlenta::host {

enum class NavigationTarget { main_frame, new_window };
enum class NavigationVerdict { allow, open_outside, block };

// True when `url` is on `app_origin` ("scheme://host", compared without regard to letter case),
// including a blob: address of that origin.
bool is_app_url(std::string_view url, std::string_view app_origin);

NavigationVerdict decide_navigation(std::string_view url, std::string_view app_origin, NavigationTarget target);

}  // namespace orlenta::host
