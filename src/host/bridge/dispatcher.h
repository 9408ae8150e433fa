// Routes each bridge message to its service: parse {id, command, args}, check the command against
// the permission table of the window, find the service, invoke it. A malformed message, a command
// the table does not permit (including every unknown name) and a permitted command no service
// offers are each answered with an error and do nothing else.
//
// Services are added before the first message; dispatch() is then called on the UI thread. Replies
// may come from any thread (a service answers from its background task), so `reply` and `channels`
// must be thread-safe: the application moves them to the UI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/services/service.h"

namespace orlenta::host {

// Receives the encoded reply (page JSON) of one call, exactly once.
using ReplySink = std::function<void(std::string reply_json)>;
// Receives a message for the page's channel `channel`, encoded as the script that delivers it.
using ChannelSink = std::function<void(std::string delivery_script)>;
// Whether the window may call a "plugin:{service}|{command}" name.
using PermissionCheck = std::function<bool(std::string_view command)>;

class Dispatcher {
 public:
  explicit Dispatcher(PermissionCheck permitted);

  // Services answer in the order added; the first that has the command takes the call.
  void add(std::unique_ptr<Service> service);
  std::span<const std::unique_ptr<Service>> services() const { return services_; }

  void dispatch(std::string_view message, ReplySink reply, ChannelSink channels);

 private:
  Service* find(std::string_view service, std::string_view command) const;

  PermissionCheck permitted_;
  std::vector<std::unique_ptr<Service>> services_;
};

}  // namespace orlenta::host
