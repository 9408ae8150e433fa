// The service "opener": "open_url" hands an outside address to the system's default browser, and
// the service installs the click interception script into every page.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/services/service.h"

namespace orlenta::host {

// Starts the system's handler of an address. Implemented by the window system back end.
class UrlLauncher {
 public:
  virtual ~UrlLauncher() = default;
  // The error text when the address could not be handed over, else nullopt.
  virtual std::optional<std::string> launch(const std::string& url) = 0;
};

struct OpenerOptions {
  bool intercept_clicks = true;
};

// `launcher` outlives the service.
std::unique_ptr<Service> make_opener_service(UrlLauncher& launcher, OpenerOptions options);

}  // namespace orlenta::host
