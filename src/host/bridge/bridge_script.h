// The bridge script, injected at document start into every page of the app's origin (user scripts
// are not subject to the page's content security policy). It defines the frozen global
// `window.__ORLENTA_HOST__ = { invoke(command, args) }`, whose presence tells the interface that it
// runs inside the desktop program. invoke() sends one JSON message {id, command, args} on the
// channel kMessageChannel and returns a promise that resolves with the reply's result or fails with
// an Error carrying the host's error text. A function among the top-level arguments becomes a
// channel: the host sends it messages (e.g. download progress) through kChannelDeliveryGlobal.
// `selfUpdate` on the same object says whether this program updates itself (it has an updater
// service); a copy that its package manager updates offers no updates in the interface.
#pragma once

#include <string>
#include <string_view>

namespace orlenta::host {

inline constexpr std::string_view kMessageChannel = "orlentaHost";
inline constexpr std::string_view kChannelDeliveryGlobal = "__ORLENTA_HOST_CHANNEL__";
// The marker a channel argument is replaced by: {"__orlentaChannel": <id>}.
inline constexpr std::string_view kChannelMarker = "__orlentaChannel";

// The bridge as a function of selfUpdate; bridge_script() applies it.
inline constexpr std::string_view kBridgeFunction = R"JS(((selfUpdate) => {
  const handlers = window.webkit && window.webkit.messageHandlers;
  const channel = handlers && handlers.orlentaHost;
  if (!channel || window.__ORLENTA_HOST__) return;
  // Captured now, before any page script runs, so later changes to the globals do not reach the bridge.
  const post = channel.postMessage.bind(channel);
  const stringify = JSON.stringify;
  const parse = JSON.parse;
  const entries = Object.entries;
  const listeners = new Map();
  let nextCall = 1;
  let nextChannel = 1;

  const encodeArgs = (args) => {
    const encoded = {};
    for (const [key, value] of entries(args)) {
      if (typeof value === "function") {
        const id = nextChannel++;
        listeners.set(id, value);
        encoded[key] = { __orlentaChannel: id };
      } else {
        encoded[key] = value;
      }
    }
    return encoded;
  };

  const invoke = (command, args) => {
    const id = nextCall++;
    let message;
    try {
      if (typeof command !== "string") throw new TypeError("The command must be a text.");
      if (args !== undefined && (args === null || typeof args !== "object" || Array.isArray(args))) {
        throw new TypeError("The arguments must be an object.");
      }
      message = stringify({ id, command, args: encodeArgs(args ?? {}) });
    } catch (error) {
      return Promise.reject(error);
    }
    return post(message).then((text) => {
      const reply = parse(text);
      if (reply.id !== id) throw new Error("The desktop host answered another call.");
      if (!reply.ok) throw new Error(reply.error);
      return reply.result;
    });
  };

  const deliver = (id, message) => {
    const listener = listeners.get(id);
    if (listener) listener(message);
  };

  const fixed = { enumerable: false, configurable: false, writable: false };
  Object.defineProperty(window, "__ORLENTA_HOST__", { ...fixed, value: Object.freeze({ invoke, selfUpdate }) });
  Object.defineProperty(window, "__ORLENTA_HOST_CHANNEL__", { ...fixed, value: deliver });
}))JS";

inline std::string bridge_script(bool self_update) {
  return std::string(kBridgeFunction) + (self_update ? "(true);\n" : "(false);\n");
}

}  // namespace orlenta::host
