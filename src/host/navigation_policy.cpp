#include "host/navigation_policy.h"

#include <algorithm>
#include <cctype>

namespace orlenta::host {
namespace {

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::ranges::equal(text.substr(0, prefix.size()), prefix, [](unsigned char a, unsigned char b) {
           return std::tolower(a) == std::tolower(b);
         });
}

}  // namespace

bool is_app_url(std::string_view url, std::string_view app_origin) {
  // A blob made by the app's own page (a generated file the user saves) carries the app's origin.
  constexpr std::string_view blob = "blob:";
  if (starts_with_ignoring_case(url, blob)) url.remove_prefix(blob.size());
  if (!starts_with_ignoring_case(url, app_origin)) return false;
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
