#include "host/bridge/dispatcher.h"

#include <atomic>
#include <exception>
#include <memory>
#include <utility>

#include "host/bridge/bridge_request.h"
#include "host/bridge/bridge_script.h"
#include "host/bridge/page_json.h"

namespace orlenta::host {
namespace {

// The channel a page argument stands for, when it is the bridge script's marker {"__orlentaChannel": id}.
std::optional<Channel> open_channel(const nlohmann::json& arg, const ChannelSink& sink) {
  if (!arg.is_object() || arg.size() != 1) return std::nullopt;
  const auto id = arg.find(kChannelMarker);
  if (id == arg.end() || !id->is_number_unsigned()) return std::nullopt;
  const std::uint64_t channel = id->get<std::uint64_t>();
  return Channel([sink, channel](nlohmann::json message) { sink(channel_delivery_script(channel, message)); });
}

// The reply of one call, passed on the first time only: a service that answers and then throws,
// or answers twice, must not resolve the page's promise a second time.
ReplySink reply_once(ReplySink reply) {
  auto answered = std::make_shared<std::atomic<bool>>(false);
  return [reply = std::move(reply), answered](std::string reply_json) {
    if (!answered->exchange(true)) reply(std::move(reply_json));
  };
}

}  // namespace

Dispatcher::Dispatcher(PermissionCheck permitted) : permitted_(std::move(permitted)) {}

void Dispatcher::add(std::unique_ptr<Service> service) { services_.push_back(std::move(service)); }

Service* Dispatcher::find(std::string_view service, std::string_view command) const {
  for (const auto& candidate : services_) {
    if (candidate->name() == service && candidate->has_command(command)) return candidate.get();
  }
  return nullptr;
}

void Dispatcher::dispatch(std::string_view message, ReplySink reply, ChannelSink channels) {
  auto parsed = parse_bridge_request(message);
  if (auto* malformed = std::get_if<MalformedRequest>(&parsed)) {
    reply(encode_reply(malformed->id, CommandResult::failure(std::move(malformed->reason))));
    return;
  }
  auto& request = std::get<BridgeRequest>(parsed);
  const std::uint64_t id = request.id;

  if (!permitted_(request.command)) {
    reply(encode_reply(id, CommandResult::failure(request.command + " is not allowed.")));
    return;
  }
  const auto name = split_command_name(request.command);
  Service* service = name ? find(name->service, name->command) : nullptr;
  if (service == nullptr) {
    reply(encode_reply(id, CommandResult::failure(request.command + " is not available.")));
    return;
  }

  Call call{std::string(name->command), std::move(request.args),
            [channels](const nlohmann::json& arg) { return open_channel(arg, channels); }};
  const ReplySink once = reply_once(std::move(reply));
  try {
    service->invoke(std::move(call), [once, id](CommandResult result) { once(encode_reply(id, result)); });
  } catch (const std::exception& error) {
    // A service fault fails this call only; the page and the other services go on.
    once(encode_reply(id, CommandResult::failure(request.command + " failed: " + error.what())));
  }
}

}  // namespace orlenta::host
