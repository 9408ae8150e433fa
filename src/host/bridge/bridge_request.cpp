/*
 * Turns the page's message text into a request or a failure, checking in a fixed order: a JSON
 * object, an unsigned id, a text command, then args that are either absent or an object;
 * split_command_name then takes the command apart for routing.
 */
#include "host/bridge/bridge_request.h"

namespace orlenta::host {

std::variant<BridgeRequest, MalformedRequest> parse_bridge_request(std::string_view text) {
  // Without exceptions, bad JSON parses to a discarded value, which is not an object, so it is
  // caught by the check below.
  const nlohmann::json message = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!message.is_object()) return MalformedRequest{std::nullopt, "The IPC message is not a JSON object."};

  const auto id = message.find("id");
  if (id == message.end() || !id->is_number_unsigned()) {
    return MalformedRequest{std::nullopt, "The IPC message has no call id."};
  }
  // From here on the id is known, so each later failure names the call and the page can fail the
  // right promise.
  const std::uint64_t call_id = id->get<std::uint64_t>();

  const auto command = message.find("command");
  if (command == message.end() || !command->is_string()) {
    return MalformedRequest{call_id, "The IPC message names no command."};
  }

  const auto args = message.find("args");
  if (args != message.end() && !args->is_object()) {
    return MalformedRequest{call_id, "The IPC arguments are not an object."};
  }
  return BridgeRequest{call_id, command->get<std::string>(),
                       args == message.end() ? nlohmann::json::object() : *args};
}

std::optional<CommandName> split_command_name(std::string_view name) {
  constexpr std::string_view prefix = "plugin:";
  if (!name.starts_with(prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  const auto bar = name.find('|');
  // Both parts must be non-empty: "plugin:opener|open" gives "opener" and "open", while
  // "plugin:|open" or "plugin:opener|" gives nullopt; the views point into the caller's text.
  if (bar == std::string_view::npos || bar == 0 || bar + 1 == name.size()) return std::nullopt;
  return CommandName{name.substr(0, bar), name.substr(bar + 1)};
}

}  // namespace orlenta::host
