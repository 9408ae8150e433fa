// HTTP/1.1 on 127.0.0.1 in front of serve(): GET and HEAD are answered from the table, any other
// method gets 405, a malformed request 400. A client whose Accept-Encoding takes "br" gets the
// stored stream as it is; any other gets the decoded bytes, kept in a small cache of hot entries.
// Runs its own worker threads (epoll, one per core) from start() until the object is destroyed. The table must outlive the server. A connection idle
// for the time-out (a client that never finishes its headers, say) is closed; one slow client
// never holds up the others.
#pragma once

#include <cstdint>
#include <memory>

#include "content/table/decoded_cache.h"
#include "content/table/status.h"
#include "content/table/table.h"

struct MHD_Daemon;

namespace orlenta::content {

inline constexpr unsigned kDefaultConnectionTimeoutSeconds = 30;

class HttpServer {
  struct Key {};  // only start() makes servers

 public:
  // Port 0 picks a free port.
  static Result<std::unique_ptr<HttpServer>> start(const Table& table, std::uint16_t port,
                                                   unsigned connection_timeout_seconds = kDefaultConnectionTimeoutSeconds);

  HttpServer(Key, const Table& table) : table_(table), cache_(kDecodedCacheBytes) {}
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;
  ~HttpServer();

  std::uint16_t port() const { return port_; }

 private:
  struct Handler;  // the request callback, in the source file

  const Table& table_;
  DecodedCache cache_;
  MHD_Daemon* daemon_ = nullptr;
  std::uint16_t port_ = 0;
};

}  // namespace orlenta::content
