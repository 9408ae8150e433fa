/*
 * This file holds the compiled-in command permissions and updater settings, and decides whether a
 * command string may be called. Each service's allowed commands are a constexpr array of string
 * views. kPermissions pairs each service name with its array. is_command_permitted splits
 * "plugin:service|name", finds the first entry for that service and searches its commands. The
 * updater endpoint and key come from preprocessor macros, with defaults used when the build
 * defines none.
 */
#include "config/config.h"

#ifndef ORLENTA_UPDATE_ENDPOINT
// This is the fallback used when the build does not define an endpoint.
#define ORLENTA_UPDATE_ENDPOINT "https://updates.orlenta.invalid/desktop-updates/stable/latest.json"
#endif
#ifndef ORLENTA_UPDATE_PUBKEY
// The key defaults to empty when the build defines none.
#define ORLENTA_UPDATE_PUBKEY ""
#endif

namespace orlenta::config {
namespace {

using namespace std::string_view_literals;

// Core services keep to their default sets: queries and harmless operations on the app's own
// window, nothing that reaches files or other processes.
constexpr std::array kApp{"version"sv, "name"sv, "identifier"sv, "default_window_icon"sv};
constexpr std::array kEvent{"listen"sv, "unlisten"sv, "emit"sv, "emit_to"sv};
constexpr std::array kImage{"new"sv, "from_bytes"sv, "rgba"sv, "size"sv};
constexpr std::array kMenu{"new"sv,    "append"sv,   "prepend"sv, "insert"sv, "remove"sv,
                           "remove_at"sv, "items"sv, "get"sv,     "popup"sv,  "text"sv,
                           "set_text"sv,  "is_enabled"sv, "set_enabled"sv, "is_checked"sv,
                           "set_checked"sv};
constexpr std::array kPath{"resolve_directory"sv, "resolve"sv,   "normalize"sv, "join"sv,
                           "dirname"sv,           "extname"sv,   "basename"sv,  "is_absolute"sv};
constexpr std::array kResources{"close"sv};
constexpr std::array kTray{"new"sv, "get_by_id"sv, "remove_by_id"sv, "set_tooltip"sv, "set_title"sv,
                           "set_visible"sv};
constexpr std::array kWebview{"get_all_webviews"sv, "webview_position"sv, "webview_size"sv};
constexpr std::array kWindow{"get_all_windows"sv, "scale_factor"sv,   "inner_position"sv,
                             "outer_position"sv,  "inner_size"sv,     "outer_size"sv,
                             "is_fullscreen"sv,   "is_minimized"sv,   "is_maximized"sv,
                             "is_focused"sv,      "is_decorated"sv,   "is_resizable"sv,
                             "is_maximizable"sv,  "is_minimizable"sv, "is_closable"sv,
                             "is_visible"sv,      "title"sv,          "current_monitor"sv,
                             "primary_monitor"sv, "available_monitors"sv, "theme"sv};
constexpr std::array kOpener{"open_url"sv};
constexpr std::array kProcess{"restart"sv};
constexpr std::array kUpdater{"check"sv, "download"sv, "install"sv, "download_and_install"sv};

// Services are matched in this order, and the search stops at the first entry whose service name
// matches.
constexpr std::array kPermissions{
    ServicePermission{"app", kApp},         ServicePermission{"event", kEvent},
    ServicePermission{"image", kImage},     ServicePermission{"menu", kMenu},
    ServicePermission{"path", kPath},       ServicePermission{"resources", kResources},
    ServicePermission{"tray", kTray},       ServicePermission{"webview", kWebview},
    ServicePermission{"window", kWindow},   ServicePermission{"opener", kOpener},
    ServicePermission{"process", kProcess}, ServicePermission{"updater", kUpdater},
};

// The settings take the macros' values at compile time; nothing changes them at run time.
constexpr UpdaterSettings kUpdaterSettings{ORLENTA_UPDATE_ENDPOINT, ORLENTA_UPDATE_PUBKEY};

}  // namespace

const UpdaterSettings& updater_settings() { return kUpdaterSettings; }

std::span<const ServicePermission> permissions() { return kPermissions; }

// For example, "plugin:opener|open_url" loses its prefix, splits at the first '|' into "opener"
// and "open_url", and is found. "plugin:window|close" finds the window service but not "close", so
// it is refused. Anything after the first bar belongs to the name, so "plugin:app|version|x" asks
// for "version|x" and is refused. All comparisons are exact and case-sensitive.
bool is_command_permitted(std::string_view command) {
  constexpr std::string_view prefix = "plugin:";
  if (!command.starts_with(prefix)) return false;
  command.remove_prefix(prefix.size());
  const auto bar = command.find('|');
  if (bar == std::string_view::npos) return false;
  const std::string_view service = command.substr(0, bar);
  const std::string_view name = command.substr(bar + 1);
  for (const ServicePermission& permission : kPermissions) {
    if (permission.service != service) continue;
    for (std::string_view allowed : permission.commands) {
      if (allowed == name) return true;
    }
    // Once the service matches, a command that is not listed is refused without looking at later
    // entries.
    return false;
  }
  return false;
}

}  // namespace orlenta::config
