/*
 * Checks which URLs is_openable_outside_url lets out of the program.
 */
#include "host/services/outside_url.h"

#include <gtest/gtest.h>

namespace orlenta::host {
namespace {

TEST(OutsideUrl, OnlyWebMailAndPhoneAddressesLeaveTheProgram) {
  struct Case {
    std::string_view url;
    bool openable;
  };
  // Only http, https, mailto and tel pass, in any letter case, with something after the colon. A
  // scheme-relative or relative path, an empty string, a leading space, a tab or DEL character, or
  // a longer scheme name is refused.
  const Case cases[] = {
      {"https://example.org/", true},   {"http://example.org/", true},  {"mailto:a@example.org", true},
      {"tel:+441234", true},            {"HtTpS://example.org", true},  {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},   {"data:text/html,x", false},    {"ftp://example.org/", false},
      {"//example.org/", false},        {"/downloads", false},          {"https:", false},
      {"", false},                      {" https://example.org", false}, {"https://example.org/\x7f", false},
      {"https://exa\tmple.org", false}, {"httpsx://example.org", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_openable_outside_url(c.url), c.openable) << c.url;
}

}  // namespace
}  // namespace orlenta::host
