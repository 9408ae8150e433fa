// libFuzzer target: the bridge's request parser on any text a page could post.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "host/bridge/bridge_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orlenta::host;
  const auto parsed = parse_bridge_request(std::string_view(reinterpret_cast<const char*>(data), size));
  if (const auto* request = std::get_if<BridgeRequest>(&parsed)) {
    // Any request that parses must carry its arguments as a JSON object.
    if (!request->args.is_object()) __builtin_trap();
    if (const auto name = split_command_name(request->command)) {
      // When a command splits into a name, neither part may be empty.
      if (name->service.empty() || name->command.empty()) __builtin_trap();
    }
  } else if (std::get<MalformedRequest>(parsed).reason.empty()) {
    // Every rejection must give a reason.
    __builtin_trap();
  }
  return 0;
}
