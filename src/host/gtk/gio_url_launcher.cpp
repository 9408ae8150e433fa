// Hands an outside address to the system's default handler through GIO: no shell is involved, the
// address reaches the handler as one argument.
#include <gio/gio.h>

#include <optional>
#include <string>

#include "host/services/opener_service.h"
#include "host/shell.h"

namespace orlenta::host {
namespace {

class GioUrlLauncher final : public UrlLauncher {
 public:
  std::optional<std::string> launch(const std::string& url) override {
    GError* error = nullptr;
    if (g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) return std::nullopt;
    std::string message = "The address could not be opened: ";
    message += error != nullptr ? error->message : "unknown error";
    g_clear_error(&error);
    return message;
  }
};

}  // namespace

std::unique_ptr<UrlLauncher> make_system_url_launcher() { return std::make_unique<GioUrlLauncher>(); }

}  // namespace orlenta::host
