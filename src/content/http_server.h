// HTTP/1.1 on 127.0.0.1 in front of serve(): GET and HEAD are answered from the table, any other
// method gets 405, a malformed request 400. Runs its own worker threads (epoll, one per core)
// from start() until the object is destroyed. The table must outlive the server.
#pragma once

#include <cstdint>
#include <memory>

#include "content/status.h"
#include "content/table.h"

struct MHD_Daemon;

namespace orlenta::content {

class HttpServer {
 public:
  // Port 0 picks a free port.
  static Result<std::unique_ptr<HttpServer>> start(const Table& table, std::uint16_t port);

  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;
  ~HttpServer();

  std::uint16_t port() const { return port_; }

 private:
  explicit HttpServer(const Table& table) : table_(table) {}

  const Table& table_;
  MHD_Daemon* daemon_ = nullptr;
  std::uint16_t port_ = 0;
};

}  // namespace orlenta::content
