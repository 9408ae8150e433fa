#include "host/navigation_policy.h"

#include <gtest/gtest.h>

namespace orlenta::host {
namespace {

constexpr std::string_view kOrigin = "orlenta://app";

TEST(NavigationPolicy, AppOriginIsMatchedExactly) {
  struct Case {
    std::string_view url;
    bool inside;
  };
  // Scheme and host compare without regard to case, and a path, query or fragment may follow
  // directly. A longer host, userinfo, a port, another host or a single slash after the scheme
  // falls outside. One blob: prefix is accepted when what follows is the app origin, but a doubled
  // prefix is not.
  const Case cases[] = {
      {"orlenta://app", true},          {"orlenta://app/", true},
      {"orlenta://app/read/JHN/3?translation=BSB#v3", true},
      {"ORLENTA://APP/library", true},  {"orlenta://app?x=1", true},
      {"orlenta://app.evil.example/", false}, {"orlenta://app@evil.example/", false},
      {"orlenta://app:8080/", false},   {"orlenta://other/", false},
      {"https://app/", false},          {"orlenta:/app/", false},
      {"orlenta", false},               {"about:blank", false},
      {"blob:orlenta://app/5f0c", true}, {"BLOB:orlenta://app/5f0c", true},
      {"blob:https://example.org/5f0c", false}, {"blob:blob:orlenta://app/5f0c", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_app_url(c.url, kOrigin), c.inside) << c.url;
}

TEST(NavigationPolicy, TopLevelStaysOnTheAppOriginAndNoSecondWindowOpens) {
  using enum NavigationVerdict;
  using enum NavigationTarget;
  struct Case {
    std::string_view url;
    NavigationTarget target;
    NavigationVerdict verdict;
  };
  // A main-frame navigation that leaves the origin is opened outside, even for file and
  // about:blank URLs. A new window never opens: outside URLs go to the browser and app URLs are
  // blocked.
  const Case cases[] = {
      {"orlenta://app/library?view=search", main_frame, allow},
      {"https://example.org/", main_frame, open_outside},
      {"file:///etc/passwd", main_frame, open_outside},
      {"about:blank", main_frame, open_outside},
      {"https://example.org/", new_window, open_outside},
      {"orlenta://app/read/JHN/1", new_window, block},
  };
  for (const Case& c : cases) EXPECT_EQ(decide_navigation(c.url, kOrigin, c.target), c.verdict) << c.url;
}

}  // namespace
}  // namespace orlenta::host
