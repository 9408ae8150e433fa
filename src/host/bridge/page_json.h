// Everything the host sends into a page (replies, channel messages) is JSON text made here: only
// ASCII, with "<", ">" and "&" escaped as well, so it stays one inert literal wherever it lands (a
// string handed to JSON.parse, or a script the host evaluates). Text that is not valid UTF-8 is
// replaced, never passed through.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "host/services/command_result.h"

namespace orlenta::host {

std::string to_page_json(const nlohmann::json& value);

// {"id":…,"ok":true,"result":…} or {"id":…,"ok":false,"error":"…"}; id null when the call had none.
std::string encode_reply(std::optional<std::uint64_t> id, const CommandResult& result);

// The script that hands `message` to the page's listener of channel `channel`.
std::string channel_delivery_script(std::uint64_t channel, const nlohmann::json& message);

}  // namespace orlenta::host
