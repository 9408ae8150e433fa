/*
 * Pins two policies from the configuration: the content security policy's text and which bridge
 * commands the page may call. The policy is checked by substring, the commands by exact strings.
 */
#include "config/config.h"

#include <gtest/gtest.h>

namespace orlenta::config {
namespace {

// The one place the policy's text is pinned; serving tests check that it is sent.
TEST(Config, SecurityPolicyHasEveryDirective) {
  for (const char* directive :
       {"default-src 'self'", "script-src 'self'", "style-src 'self' 'unsafe-inline'",
        "img-src 'self' data:", "font-src 'self'", "connect-src 'self' ipc: http://ipc.localhost",
        "object-src 'none'", "base-uri 'none'", "frame-src 'none'", "form-action 'self'"}) {
    // A substring search, so the order of the directives and any extra directives go unchecked.
    EXPECT_NE(kContentSecurityPolicy.find(directive), std::string_view::npos) << directive;
  }
}

// Only the listed service and command pairs are permitted. Near misses are refused: a missing
// prefix, a third segment, an empty part or a change of letter case.
TEST(Config, PermittedCommands) {
  const struct {
    std::string_view command;
    bool permitted;
  } cases[] = {
      {"plugin:opener|open_url", true},
      {"plugin:opener|open_path", false},
      {"plugin:opener|reveal_item_in_dir", false},
      {"plugin:process|restart", true},
      {"plugin:process|exit", false},
      {"plugin:updater|check", true},
      {"plugin:updater|download", true},
      {"plugin:updater|install", true},
      {"plugin:updater|download_and_install", true},
      {"plugin:app|version", true},
      {"plugin:resources|close", true},
      {"plugin:shell|execute", false},
      {"plugin:fs|read_file", false},
      {"opener|open_url", false},
      {"plugin:opener|open_url|x", false},
      {"plugin:opener", false},
      {"plugin:|open_url", false},
      {"", false},
      {"PLUGIN:opener|open_url", false},
      {"plugin:Opener|open_url", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_command_permitted(c.command), c.permitted) << c.command;
}

}  // namespace
}  // namespace orlenta::config
