// The seam between the bridge and the update flow. The updater is a Service named "updater" with
// the commands "check", "download", "install" and "download_and_install"; the update flow (network,
// signature, installation) lives in src/host/updater/ and is built from these dependencies
// (host/updater/updater_service.h).
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "host/services/resource_table.h"
#include "host/services/service.h"
#include "config/config.h"

namespace orlenta::host {

inline constexpr std::string_view kUpdaterServiceName = "updater";
inline constexpr std::array<std::string_view, 4> kUpdaterCommands{"check", "download", "install",
                                                                  "download_and_install"};

// What an updater service is built with. All references outlive the service. Pending updates and
// downloaded bytes are handed to the page as handles of `resources` ("rid"), which the page releases
// with "plugin:resources|close".
struct UpdaterDependencies {
  const config::UpdaterSettings& settings;
  std::string_view current_version;
  ResourceTable& resources;
};

}  // namespace orlenta::host
