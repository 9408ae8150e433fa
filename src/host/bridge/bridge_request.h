// One message of the bridge channel, {id, command, args}, read from the page's JSON text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

namespace orlenta::host {

struct BridgeRequest {
  std::uint64_t id = 0;
  std::string command;  // "plugin:{service}|{command}"
  nlohmann::json args;  // always an object ({} when the page passed none)
};

struct MalformedRequest {
  std::optional<std::uint64_t> id;  // when the message carried a usable id
  std::string reason;               // the error text for the page
};

std::variant<BridgeRequest, MalformedRequest> parse_bridge_request(std::string_view text);

struct CommandName {
  std::string_view service;
  std::string_view command;
};

// Splits "plugin:{service}|{command}"; nullopt for any other form.
std::optional<CommandName> split_command_name(std::string_view name);

}  // namespace orlenta::host
