// A small HTTPS server on 127.0.0.1 for the updater tests, with a certificate authority made at
// test time. Each route answers with a body in one of a few ways (with a size, without one,
// cut short, or never), so the tests can reproduce what real servers and networks do.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace orlenta::updater::testing {

struct PkeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct X509Deleter {
  void operator()(X509* cert) const { X509_free(cert); }
};
struct SslCtxDeleter {
  void operator()(SSL_CTX* ctx) const { SSL_CTX_free(ctx); }
};

// A certificate authority and the certificate it issued for 127.0.0.1. The authority's
// certificate is written to `ca_file` so a client can trust it.
class TestAuthority {
 public:
  TestAuthority(const std::filesystem::path& directory, const std::string& name);

  const std::filesystem::path& ca_file() const { return ca_file_; }
  EVP_PKEY* server_key() const { return server_key_.get(); }
  X509* server_certificate() const { return server_cert_.get(); }

 private:
  std::unique_ptr<EVP_PKEY, PkeyDeleter> ca_key_;
  std::unique_ptr<X509, X509Deleter> ca_cert_;
  std::unique_ptr<EVP_PKEY, PkeyDeleter> server_key_;
  std::unique_ptr<X509, X509Deleter> server_cert_;
  std::filesystem::path ca_file_;
};

struct Route {
  enum class Framing {
    sized,      // Content-Length, then the whole body
    unsized,    // no Content-Length; the end of the connection ends the body
    truncated,  // Content-Length of the whole body, but only half of it is sent
    silent,     // reads the request and never answers
  };
  int status = 200;
  std::string body;
  Framing framing = Framing::sized;
};

class TestHttpsServer {
 public:
  explicit TestHttpsServer(const TestAuthority& authority);
  ~TestHttpsServer();
  TestHttpsServer(const TestHttpsServer&) = delete;
  TestHttpsServer& operator=(const TestHttpsServer&) = delete;

  void set_route(const std::string& path, Route route);
  std::string url(const std::string& path) const;
  int request_count(const std::string& path) const;
  // The head (request line and headers) of the last request for `path`.
  std::string last_request(const std::string& path) const;

 private:
  void accept_loop();
  void serve_connection(int fd);

  std::unique_ptr<SSL_CTX, SslCtxDeleter> ctx_;
  int listen_fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  std::map<std::string, Route> routes_;
  std::map<std::string, int> counts_;
  std::map<std::string, std::string> last_requests_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace orlenta::updater::testing
