// A shell service reachable from the page as "plugin:{name}|{command}" (opener, process, updater,
// and the core services app and resources). The dispatcher has already checked the permission
// table before a call reaches a service.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/services/command_result.h"

namespace orlenta::host {

// Answers a call. Call it exactly once, from any thread; the host moves the answer to the UI thread.
using Respond = std::function<void(CommandResult)>;

// Messages from a service into the page while a call runs (e.g. download progress), delivered in
// order to the function the page passed as that argument. Callable from any thread.
using Channel = std::function<void(nlohmann::json message)>;

struct Call {
  std::string command;  // the command within the service, e.g. "open_url"
  nlohmann::json args;  // always an object
  // The channel an argument stands for (the page passed a function there), or nullopt.
  std::function<std::optional<Channel>(const nlohmann::json& arg)> open_channel;
};

class Service {
 public:
  virtual ~Service() = default;

  virtual std::string_view name() const = 0;
  virtual bool has_command(std::string_view command) const = 0;
  virtual void invoke(Call call, Respond respond) = 0;

  // Scripts this service installs into every page at document start, after the bridge itself.
  virtual std::vector<std::string> page_scripts() const { return {}; }
};

}  // namespace orlenta::host
