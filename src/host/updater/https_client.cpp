/*
 * Performs one blocking HTTPS GET per call on its own curl handle, collecting the body in memory
 * through on_write while on_progress polls for cancellation and idle stalls. Both callbacks record
 * in a shared Transfer why they aborted, since curl itself reports only a generic write or
 * callback error. After curl_easy_perform returns, get() reads those flags and curl's code in a
 * fixed order to pick one message.
 */
#include "host/updater/https_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace orlenta::updater {
namespace {

constexpr long kMaxRedirects = 5;

void init_curl() {
  static std::once_flag once;
  // curl_global_init is not thread-safe, so it runs once for the process however many threads call
  // get().
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Accepts only HTTP token characters, so a header name cannot carry spaces, colons or other
// separators.
bool is_token(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
  });
}

// CR, LF or NUL would end or split the header line curl sends.
bool is_header_value(const std::string& value) {
  return std::none_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

// State shared with curl's callbacks for one transfer.
struct Transfer {
  CURL* curl = nullptr;
  const HttpsRequest* request = nullptr;
  const StreamObserver* observer = nullptr;
  std::vector<std::uint8_t> body;
  bool started = false;
  bool refused_status = false;
  bool too_large = false;
  bool idle_timed_out = false;
  bool cancelled = false;
  std::chrono::steady_clock::time_point last_byte = std::chrono::steady_clock::now();
  curl_off_t last_downloaded = 0;
};

long response_code(CURL* curl) {
  long code = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  return code;
}

size_t on_write(char* data, size_t, size_t length, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  // The status is checked on the first chunk only: a non-2xx answer is cut off before any of its
  // body is kept or reported.
  if (!transfer.started) {
    long code = response_code(transfer.curl);
    if (code < 200 || code > 299) {
      transfer.refused_status = true;
      // Returning less than `length` makes curl abort with a write error; the flag tells get() the
      // real reason.
      return 0;
    }
    transfer.started = true;
    if (transfer.observer->on_started) {
      curl_off_t announced = -1;
      curl_easy_getinfo(transfer.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
      // curl reports -1 when the server sent no Content-Length, which becomes nullopt.
      transfer.observer->on_started(announced >= 0 ? std::optional<std::uint64_t>(announced) : std::nullopt);
    }
  }
  // E.g. max_bytes 1000, 900 held and a 200-byte chunk: 1100 exceeds the limit and the transfer
  // stops; with max_bytes 0 any non-empty body is refused.
  if (transfer.body.size() + length > transfer.request->max_bytes) {
    transfer.too_large = true;
    return 0;
  }
  transfer.body.insert(transfer.body.end(), data, data + length);
  if (transfer.observer->on_chunk) transfer.observer->on_chunk(length);
  return length;
}

// Aborts a cancelled transfer, and one that has received nothing for the idle time-out.
int on_progress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t) {
  auto& transfer = *static_cast<Transfer*>(user);
  if (transfer.observer->cancelled && transfer.observer->cancelled()) {
    transfer.cancelled = true;
    return 1;
  }
  if (transfer.request->timeout_kind != TimeoutKind::idle) return 0;
  auto now = std::chrono::steady_clock::now();
  if (downloaded != transfer.last_downloaded) {
    transfer.last_downloaded = downloaded;
    transfer.last_byte = now;
    return 0;
  }
  if (now - transfer.last_byte >= transfer.request->timeout) {
    transfer.idle_timed_out = true;
    return 1;
  }
  return 0;
}

std::string seconds_text(std::chrono::milliseconds timeout) {
  auto ms = timeout.count();
  // 30000 ms prints as "30 s", 1500 ms as "1500 ms".
  if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
  return std::to_string(ms) + " ms";
}

}  // namespace

HttpsClient::HttpsClient(std::string trust_anchor) : trust_anchor_(std::move(trust_anchor)) {}

Result<std::vector<std::uint8_t>> HttpsClient::get(const HttpsRequest& request, const StreamObserver& observer) const {
  init_curl();
  // Declared before the handle, so that they outlive it.
  char error_text[CURL_ERROR_SIZE] = {};
  std::unique_ptr<curl_slist, SlistDeleter> headers;
  for (const auto& header : request.headers) {
    if (!is_token(header.name) || !is_header_value(header.value)) {
      return Status::invalid_argument("The request header \"" + header.name + "\" is not a valid HTTP header.");
    }
    auto line = header.name + ": " + header.value;
    auto* appended = curl_slist_append(headers.get(), line.c_str());
    if (!appended) return Status::io_error("The update download could not be prepared.");
    // curl_slist_append returns the list's head; the old pointer is released first so that reset
    // does not free nodes still in the list, and when appending fails the old list stays owned and
    // is freed.
    headers.release();
    headers.reset(appended);
  }

  Transfer transfer;
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return Status::io_error("The update download could not be prepared.");
  transfer.curl = curl.get();
  transfer.request = &request;
  transfer.observer = &observer;

  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  // Limiting both the first request and every redirect to https keeps a redirect from falling back
  // to plain HTTP or another scheme.
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!trust_anchor_.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, trust_anchor_.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_USERAGENT, "Orlenta-updater");
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error_text);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, on_write);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.timeout.count()));
  if (request.timeout_kind == TimeoutKind::total) {
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  }
  // curl calls the progress function only with NOPROGRESS off; on_progress needs those calls for
  // cancellation and idle checks.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, on_progress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);

  CURLcode code = curl_easy_perform(c);
  long status = response_code(c);
  // A non-2xx answer with no body never reaches on_write, so the status is also checked after a
  // successful perform, e.g. for an empty 404.
  if (transfer.refused_status || (code == CURLE_OK && (status < 200 || status > 299))) {
    return Status::io_error("The update server answered " + request.url + " with HTTP status " +
                            std::to_string(status) + ".");
  }
  // The flags are checked before curl's code, since every abort by a callback shows up only as a
  // generic error code.
  if (transfer.cancelled) return Status::io_error("The update download was stopped.");
  if (transfer.too_large) {
    return Status::corruption("The answer for " + request.url + " is larger than " +
                              std::to_string(request.max_bytes) + " bytes.");
  }
  if (code == CURLE_OPERATION_TIMEDOUT || transfer.idle_timed_out) {
    return Status::io_error("The update server did not answer " + request.url + " within " +
                            seconds_text(request.timeout) + ".");
  }
  if (code == CURLE_PARTIAL_FILE) {
    return Status::io_error("The download of " + request.url + " ended before all of it arrived.");
  }
  if (code != CURLE_OK) {
    // curl's error buffer, when filled, is more specific than the generic text for the code.
    std::string reason = error_text[0] ? error_text : curl_easy_strerror(code);
    return Status::io_error("The update server could not be reached (" + request.url + "): " + reason + ".");
  }
  // A 2xx answer with an empty body never called on_write, so the observer still gets its start
  // notice here, with size 0.
  if (!transfer.started && observer.on_started) observer.on_started(0);
  return std::move(transfer.body);
}

}  // namespace orlenta::updater
