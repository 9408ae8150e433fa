// The window and its web view behind one small interface. Each window system has its own back end,
// chosen at compile time (GTK 3 + WebKitGTK on Linux, in gtk/); the rest of the host only sees
// this. Every method runs on the UI thread except post().
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "host/navigation_policy.h"
#include "config/config.h"

namespace orlenta::host {

// The answer to one request of the app's origin. `body` stays valid while `body_owner` lives, or
// for the life of the program when the owner is empty (the embedded table's bytes, static texts).
struct SchemeAnswer {
  int status = 200;
  std::string content_type;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string_view body;
  std::shared_ptr<const void> body_owner;
};

// What the shell asks of the application, on the UI thread except answer_request().
class ShellClient {
 public:
  virtual ~ShellClient() = default;
  // A request of the app's origin, by its path. Called on the shell's request threads, several at
  // once: it must be thread-safe.
  virtual SchemeAnswer answer_request(std::string_view path) = 0;
  // One bridge message from a page of the app's origin; `reply` takes the reply text once, on the
  // UI thread.
  virtual void on_message(std::string_view message, std::function<void(std::string)> reply) = 0;
  // Whether the web view may go to `url`; the client acts on outside addresses itself.
  virtual bool allow_navigation(std::string_view url, NavigationTarget target) = 0;
};

struct ShellSettings {
  const config::WindowConfig& window;
  std::string_view identifier;            // names the per-user data directories
  std::string_view app_scheme;            // "orlenta": the custom scheme the content is served on
  std::string_view app_host;              // "app"
  std::vector<std::string> page_scripts;  // run at document start in every page of the app's origin
  std::span<const std::byte> icon_png;    // the application icon
};

class Shell {
 public:
  virtual ~Shell() = default;

  // "scheme://host" of the served content.
  virtual std::string app_origin() const = 0;
  // Shows the window on `url` and runs the event loop until the window is closed or quit() is called.
  virtual void run(const std::string& url) = 0;
  virtual void quit() = 0;
  // Runs `script` in the current page of the web view.
  virtual void evaluate_script(const std::string& script) = 0;
  // Runs `task` on the UI thread; callable from any thread.
  virtual void post(std::function<void()> task) = 0;
};

// Starts the window system and builds the window and web view (not yet shown). Fails with the
// reason when it cannot (no display, for instance). `client` outlives the shell.
std::variant<std::unique_ptr<Shell>, std::string> create_shell(const ShellSettings& settings, ShellClient& client);

// The system's handler for outside addresses (the default browser), for the opener.
class UrlLauncher;
std::unique_ptr<UrlLauncher> make_system_url_launcher();

}  // namespace orlenta::host
