/*
 * Pins the compiled-in configuration: product identity and main window constants, every content
 * security policy directive, the updater endpoint's scheme and path, and which IPC commands are
 * allowed.
 */
#include "main/config.h"

#include <gtest/gtest.h>

namespace orlenta::config {
namespace {

TEST(Config, ApplicationAndWindow) {
  EXPECT_EQ(kProductName, "Orlenta");
  EXPECT_EQ(kVersion, "4.7.1");
  EXPECT_EQ(kIdentifier, "app.orlenta.desktop");
  EXPECT_EQ(kPackageName, "orlenta-nt-desktop");
  EXPECT_EQ(kDescription, "A biblical study environment from Calvenor.");
  EXPECT_EQ(kMainWindow.label, "main");
  EXPECT_EQ(kMainWindow.url, "index.html");
  EXPECT_EQ(kMainWindow.title, "Orlenta");
  EXPECT_EQ(kMainWindow.width, 1280);
  EXPECT_EQ(kMainWindow.height, 900);
  EXPECT_EQ(kMainWindow.min_width, 360);
  EXPECT_EQ(kMainWindow.min_height, 600);
  // Neither maximum size may be set: both must convert to false.
  EXPECT_FALSE(kMainWindow.max_width || kMainWindow.max_height);
  EXPECT_TRUE(kMainWindow.resizable && kMainWindow.decorations && kMainWindow.visible);
  EXPECT_FALSE(kMainWindow.fullscreen || kMainWindow.maximized || kMainWindow.transparent);
}

TEST(Config, SecurityPolicyHasEveryDirective) {
  for (const char* directive :
       {"default-src 'self'", "script-src 'self'", "style-src 'self' 'unsafe-inline'",
        "img-src 'self' data:", "font-src 'self'", "connect-src 'self' ipc: http://ipc.localhost",
        "object-src 'none'", "base-uri 'none'", "frame-src 'none'", "form-action 'self'"}) {
    // Each directive is found as a substring, so the policy may list them in any order and hold
    // others besides.
    EXPECT_NE(kContentSecurityPolicy.find(directive), std::string_view::npos) << directive;
  }
}

// Only the scheme and the path suffix are checked, so any host passes.
TEST(Config, UpdaterEndpointIsTheStableManifestOverHttps) {
  const UpdaterSettings& updater = updater_settings();
  EXPECT_TRUE(updater.endpoint.starts_with("https://"));
  EXPECT_TRUE(updater.endpoint.ends_with("/desktop-updates/stable/latest.json"));
}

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
  // The cases show matching is exact and case-sensitive on the whole "plugin:name|command" text: a
  // missing prefix, an extra segment, an empty part or changed case is refused, and only listed
  // commands pass, e.g. opener's open_url but not open_path or reveal_item_in_dir.
  for (const auto& c : cases) EXPECT_EQ(is_command_permitted(c.command), c.permitted) << c.command;
}

}  // namespace
}  // namespace orlenta::config
