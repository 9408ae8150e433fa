/*
 * Runs a libmicrohttpd daemon on the loopback address and turns each GET or HEAD into a call to
 * serve(). start() builds the server and starts the daemon with Handler::answer as its callback
 * and the server as its closure, then reads back the bound port. answer() returns at once on the
 * first call for a request. On the second call it reads Accept-Encoding and calls serve() with the
 * shared decoded cache, then passes the Response to queue(). queue() builds the reply over the
 * body's bytes and hands the body's owner to the daemon until the body is sent.
 */
#include "content/http/http_server.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "content/http/accept_encoding.h"
#include "content/table/serve.h"

namespace orlenta::content {
namespace {

constexpr unsigned kConnectionLimit = 10000;

// serve() decodes the path itself; the server hands it over as it came.
std::size_t keep_escaped(void*, struct MHD_Connection*, char* text) { return std::strlen(text); }

using BodyOwner = std::shared_ptr<const void>;

// Takes back the heap box that queue() allocated and destroys it, dropping the response's share of
// the body's owner.
void release_body(void* owner) { std::unique_ptr<BodyOwner>(static_cast<BodyOwner*>(owner)); }

// The body is sent from where it lies, never copied: the table's bytes outlive the server, and a
// decoded entry stays alive until the response lets go of its owner.
MHD_Result queue(MHD_Connection* connection, Response&& response) {
  // The shared owner goes into a heap box because the free callback receives only one raw pointer;
  // a body without an owner gets no callback.
  auto owner = response.body_owner ? std::make_unique<BodyOwner>(std::move(response.body_owner)) : nullptr;
  MHD_Response* reply = MHD_create_response_from_buffer_with_free_callback_cls(
      response.body.size(), const_cast<char*>(response.body.data()), owner ? &release_body : nullptr,
      owner.get());
  // On failure `owner` still holds the box and frees it on return.
  if (reply == nullptr) return MHD_NO;
  owner.release();  // the response owns it now
  MHD_add_response_header(reply, MHD_HTTP_HEADER_CONTENT_TYPE, response.content_type.c_str());
  // The same path answers differently with and without "br" in Accept-Encoding.
  MHD_add_response_header(reply, MHD_HTTP_HEADER_VARY, MHD_HTTP_HEADER_ACCEPT_ENCODING);
  for (const auto& [name, value] : response.headers) {
    MHD_add_response_header(reply, name.c_str(), value.c_str());
  }
  if (response.status == MHD_HTTP_METHOD_NOT_ALLOWED) {
    MHD_add_response_header(reply, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
  }
  const MHD_Result result =
      MHD_queue_response(connection, static_cast<unsigned>(response.status), reply);
  // This drops only the reference taken at creation; the queued response stays alive until the
  // daemon has sent it.
  MHD_destroy_response(reply);
  return result;
}

}  // namespace

struct HttpServer::Handler {
  static MHD_Result answer(void* cls, MHD_Connection* connection, const char* url, const char* method,
                           const char*, const char*, std::size_t*, void** request_state);
};

MHD_Result HttpServer::Handler::answer(void* cls, MHD_Connection* connection, const char* url,
                                       const char* method, const char*, const char*, std::size_t*,
                                       void** request_state) {
  auto& server = *static_cast<HttpServer*>(cls);
  // This check comes before the first-call return, so a refused method is answered on the first
  // call.
  if (std::strcmp(method, MHD_HTTP_METHOD_GET) != 0 && std::strcmp(method, MHD_HTTP_METHOD_HEAD) != 0) {
    return queue(connection, Response{.status = MHD_HTTP_METHOD_NOT_ALLOWED,
                                      .content_type = "text/plain; charset=utf-8",
                                      .headers = {},
                                      .body = "Method Not Allowed",
                                      .body_owner = nullptr});
  }
  // A response queued on the first call (headers only) makes the server close the connection;
  // answering on the second keeps it alive for the next request.
  static int headers_seen;
  // The first call comes once a request's headers are read; any non-null request_state marks the
  // later call, so the address of a static serves as the marker.
  if (*request_state == nullptr) {
    *request_state = &headers_seen;
    return MHD_YES;
  }
  const char* accept_encoding =
      MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_ACCEPT_ENCODING);
  // A request without Accept-Encoding gets the decoded bytes.
  const ServeOptions options{.brotli = accept_encoding != nullptr && accepts_brotli(accept_encoding),
                             .cache = &server.cache_};
  return queue(connection, serve(server.table_, url, options));
}

Result<std::unique_ptr<HttpServer>> HttpServer::start(const Table& table, std::uint16_t port,
                                                      unsigned connection_timeout_seconds) {
  // Key is private, so only code inside the class can pass Key{} to the constructor.
  auto server = std::make_unique<HttpServer>(Key{}, table);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // hardware_concurrency may report 0, so the pool always gets at least one thread.
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  server->daemon_ = MHD_start_daemon(
      MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_TURBO, 0, nullptr, nullptr, &Handler::answer,
      server.get(), MHD_OPTION_SOCK_ADDR, &address,
      MHD_OPTION_THREAD_POOL_SIZE, threads, MHD_OPTION_CONNECTION_LIMIT, kConnectionLimit,
      MHD_OPTION_CONNECTION_TIMEOUT, connection_timeout_seconds, MHD_OPTION_STRICT_FOR_CLIENT, 1,
      MHD_OPTION_UNESCAPE_CALLBACK,
      &keep_escaped, nullptr, MHD_OPTION_END);
  if (server->daemon_ == nullptr) {
    // Returning destroys the server; daemon_ is still null, so the destructor stops nothing.
    return Status::io_error("cannot listen on 127.0.0.1:" + std::to_string(port));
  }
  const MHD_DaemonInfo* info = MHD_get_daemon_info(server->daemon_, MHD_DAEMON_INFO_BIND_PORT);
  if (info == nullptr) return Status::io_error("cannot read the port the server listens on");
  server->port_ = info->port;
  return server;
}

HttpServer::~HttpServer() {
  // Stopping the daemon in the body, before the members are destroyed, keeps cache_ alive while
  // worker threads are shut down.
  if (daemon_ != nullptr) MHD_stop_daemon(daemon_);
}

}  // namespace orlenta::content
