#include "host/navigation_policy.h"

#include <algorithm>
#include <cctype>

namespace orlenta::host {

bool is_app_url(std::string_view url, std::string_view app_origin) {
  if (url.size() < app_origin.size()) return false;
  const bool same_origin = std::ranges::equal(url.substr(0, app_origin.size()), app_origin,
                                              [](unsigned char a, unsigned char b) {
                                                return std::tolower(a) == std::tolower(b);
                                              });
  if (!same_origin) return false;
  // The origin must end here: "orlenta://app.example" or "orlenta://app@example" is another host.
  const std::string_view rest = url.substr(app_origin.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

NavigationVerdict decide_navigation(std::string_view url, std::string_view app_origin, NavigationTarget target) {
  const bool inside = is_app_url(url, app_origin);
  switch (target) {
    case NavigationTarget::main_frame:
      return inside ? NavigationVerdict::allow : NavigationVerdict::open_outside;
    case NavigationTarget::new_window:
      return inside ? NavigationVerdict::block : NavigationVerdict::open_outside;
  }
  return NavigationVerdict::block;
}

}  // namespace orlenta::host
