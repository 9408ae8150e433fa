// HTTPS GET with libcurl for the updater: HTTPS only (redirects too), the server's certificate
// verified against the system's trust store (or, in tests, one given CA file), a bounded body.
// One client may be used from several threads; each request has its own curl handle.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/table/status.h"

namespace orlenta::updater {

using content::Result;
using content::Status;

struct HttpHeader {
  std::string name;
  std::string value;
};

enum class TimeoutKind {
  total,  // the whole exchange must end within the time-out
  idle,   // the time-out restarts with every byte received (long downloads)
};

struct HttpsRequest {
  std::string url;
  std::vector<HttpHeader> headers;
  std::chrono::milliseconds timeout{30'000};
  TimeoutKind timeout_kind = TimeoutKind::total;
  std::size_t max_bytes = 0;  // a longer body is refused
};

// What a streamed request reports, in order: started (once, with the announced size when the
// server sent one), then each chunk as it arrives. Called on the requesting thread.
struct StreamObserver {
  std::function<void(std::optional<std::uint64_t> content_length)> on_started;
  std::function<void(std::size_t chunk_length)> on_chunk;
  // Polled while the request runs; true ends it with an error.
  std::function<bool()> cancelled;
};

class HttpsClient {
 public:
  // `trust_anchor`: a PEM file of certificate authorities to trust instead of the system's store;
  // empty for the system's store (the program always passes empty).
  explicit HttpsClient(std::string trust_anchor = {});

  // The body of a 2xx answer, or an error whose message says what failed.
  Result<std::vector<std::uint8_t>> get(const HttpsRequest& request, const StreamObserver& observer = {}) const;

 private:
  std::string trust_anchor_;
};

}  // namespace orlenta::updater
