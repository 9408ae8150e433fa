#include <gtest/gtest.h>

#include "host/updater/minisign.h"
#include "config/config.h"

namespace orlenta::updater {
namespace {

// The build must carry a usable release key and an HTTPS manifest address; a build without them
// would offer updates it can never install.
TEST(ProgramSettings, TheBuildCarriesTheReleaseKeyAndAnHttpsEndpoint) {
  const auto& settings = config::updater_settings();
  EXPECT_EQ(settings.pubkey.size(), 152u);
  auto key = parse_public_key_setting(settings.pubkey);
  EXPECT_TRUE(key) << key.status().message();
  EXPECT_TRUE(settings.endpoint.starts_with("https://")) << settings.endpoint;
  EXPECT_TRUE(settings.endpoint.ends_with("/desktop-updates/stable/latest.json")) << settings.endpoint;
}

}  // namespace
}  // namespace orlenta::updater
