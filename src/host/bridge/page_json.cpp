/*
 * Makes all JSON text sent to the page: dump with ASCII-only escapes and invalid UTF-8 replaced,
 * then escape the three HTML-significant characters; replies and channel deliveries both go
 * through to_page_json.
 */
#include "host/bridge/page_json.h"

#include "host/bridge/bridge_script.h"

namespace orlenta::host {

std::string to_page_json(const nlohmann::json& value) {
  const std::string ascii = value.dump(-1, ' ', /*ensure_ascii=*/true, nlohmann::json::error_handler_t::replace);
  // "<", ">" and "&" can only occur inside string literals of the dump, where \u escapes mean the same.
  std::string out;
  out.reserve(ascii.size());
  for (const char c : ascii) {
    switch (c) {
      case '<': out += "\\u003c"; break;
      case '>': out += "\\u003e"; break;
      case '&': out += "\\u0026"; break;
      default: out += c;
    }
  }
  return out;
}

std::string encode_reply(std::optional<std::uint64_t> id, const CommandResult& result) {
  nlohmann::json reply{{"id", id ? nlohmann::json(*id) : nlohmann::json(nullptr)}, {"ok", result.ok}};
  if (result.ok) {
    reply["result"] = result.value;
  } else {
    reply["error"] = result.error;
  }
  return to_page_json(reply);
}

// The channel number is plain decimal and needs no escaping; channel 3 with {"p":1} gives
// window.__ORLENTA_HOST_CHANNEL__(3,{"p":1});
std::string channel_delivery_script(std::uint64_t channel, const nlohmann::json& message) {
  return "window." + std::string(kChannelDeliveryGlobal) + "(" + std::to_string(channel) + "," +
         to_page_json(message) + ");";
}

}  // namespace orlenta::host
