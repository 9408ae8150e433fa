// The compiled-in configuration of the desktop program: one table per kind (application, window,
// content security policy, updater settings, permissions). Fixed when the program is built; there
// is no configuration file, option or environment variable. Everything here is constant data and
// safe to read from any thread.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "config/version.h"  // generated from ui/package.json

namespace orlenta::config {

// Application configuration.
inline constexpr std::string_view kProductName = "Orlenta";
inline constexpr std::string_view kVersion = ORLENTA_VERSION;
inline constexpr std::string_view kIdentifier = "app.orlenta.desktop";
inline constexpr std::string_view kPackageName = "orlenta-nt-desktop";
inline constexpr std::string_view kDescription = "A biblical study environment from Calvenor.";
inline constexpr std::string_view kStartDocument = "index.html";

// The one window created at start.
struct WindowConfig {
  std::string_view label;
  std::string_view url;  // the packaged start document
  std::string_view title;
  int width;
  int height;
  int min_width;
  int min_height;
  std::optional<int> max_width;   // none
  std::optional<int> max_height;  // none
  bool resizable;
  bool maximizable;
  bool minimizable;
  bool closable;
  bool decorations;
  bool visible;
  bool focus;
  bool shadow;
  bool fullscreen;
  bool maximized;
  bool transparent;
  bool always_on_top;
  bool always_on_bottom;
  bool visible_on_all_workspaces;
  bool skip_taskbar;
};

inline constexpr WindowConfig kMainWindow{
    .label = "main",
    .url = kStartDocument,
    .title = "Orlenta",
    .width = 1280,
    .height = 900,
    .min_width = 360,
    .min_height = 600,
    .max_width = std::nullopt,
    .max_height = std::nullopt,
    .resizable = true,
    .maximizable = true,
    .minimizable = true,
    .closable = true,
    .decorations = true,
    .visible = true,
    .focus = true,
    .shadow = true,
    .fullscreen = false,
    .maximized = false,
    .transparent = false,
    .always_on_top = false,
    .always_on_bottom = false,
    .visible_on_all_workspaces = false,
    .skip_taskbar = false,
};

// Sent as the Content-Security-Policy header of every HTML document.
inline constexpr std::string_view kContentSecurityPolicy =
    "default-src 'self'; "
    "script-src 'self'; "
    "style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data:; "
    "font-src 'self'; "
    "connect-src 'self' ipc: http://ipc.localhost; "
    "object-src 'none'; "
    "base-uri 'none'; "
    "frame-src 'none'; "
    "form-action 'self'";

// Updater settings. The endpoint and the minisign public key (one Base64 text) are deployment
// settings given to CMake as ORLENTA_UPDATE_ENDPOINT and ORLENTA_UPDATE_PUBKEY; an empty pubkey
// means no key was configured and the updater must refuse to install anything.
struct UpdaterSettings {
  std::string_view endpoint;
  std::string_view pubkey;
};

const UpdaterSettings& updater_settings();

// Permissions of the window "main": the commands the interface may call, by service.
struct ServicePermission {
  std::string_view service;
  std::span<const std::string_view> commands;
};

std::span<const ServicePermission> permissions();

// Whether the interface may call `command`, named "plugin:{service}|{command}"
// (e.g. "plugin:opener|open_url"). Anything not in the table, or malformed, is refused.
bool is_command_permitted(std::string_view command);

}  // namespace orlenta::config
