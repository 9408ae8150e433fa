#include "test_https_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace orlenta::updater::testing {
namespace {

// Setup failures throw, so a broken fixture stops the test with a message instead of going on.
void require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test server: ") + what);
}

// An EC key on curve P-256; a failed generation throws through require.
std::unique_ptr<EVP_PKEY, PkeyDeleter> make_key() {
  std::unique_ptr<EVP_PKEY, PkeyDeleter> key(EVP_EC_gen("P-256"));
  require(key != nullptr, "key generation failed");
  return key;
}

// Builds the extension from its text form with issuer and subject set in the context, which the
// key identifier values need, then appends it; X509_add_ext stores a copy, so the local one is
// freed.
void add_extension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  require(extension != nullptr, "bad certificate extension");
  X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
}

std::unique_ptr<X509, X509Deleter> make_certificate(const std::string& common_name, EVP_PKEY* key, X509* issuer,
                                                    EVP_PKEY* issuer_key, long serial) {
  std::unique_ptr<X509, X509Deleter> cert(X509_new());
  // Version value 2 means an X.509 v3 certificate, which the extensions below require.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
  // Valid from an hour ago until a day ahead, so small clock differences do not reject it.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common_name.c_str()),
                             -1, -1, 0);
  // With no issuer the certificate is signed by its own name and key, making it the root.
  X509* signer = issuer ? issuer : cert.get();
  X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
  add_extension(cert.get(), signer, NID_subject_key_identifier, "hash");
  // The root may sign certificates; the leaf below may not, is for server authentication and
  // carries the loopback address.
  if (issuer == nullptr) {
    add_extension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
    add_extension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    add_extension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    add_extension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
    add_extension(cert.get(), signer, NID_key_usage, "critical,digitalSignature");
    add_extension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    add_extension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1");
  }
  require(X509_sign(cert.get(), issuer_key, EVP_sha256()) > 0, "signing the certificate failed");
  return cert;
}

bool send_all(SSL* ssl, std::string_view data) {
  constexpr std::size_t kPiece = 16 * 1024;  // several pieces, so the client sees several chunks
  while (!data.empty()) {
    int length = static_cast<int>(std::min(data.size(), kPiece));
    int sent = SSL_write(ssl, data.data(), length);
    // SSL_write returns how many bytes it took; zero or less is a failure, such as a client that
    // has closed.
    if (sent <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

}  // namespace

TestAuthority::TestAuthority(const std::filesystem::path& directory, const std::string& name)
    : ca_key_(make_key()), server_key_(make_key()), ca_file_(directory / (name + "-ca.pem")) {
  ca_cert_ = make_certificate(name + " test authority", ca_key_.get(), nullptr, ca_key_.get(), 1);
  // Serial 2 sets it apart from the authority's 1, and the CA key signs it.
  server_cert_ = make_certificate("127.0.0.1", server_key_.get(), ca_cert_.get(), ca_key_.get(), 2);
  FILE* file = std::fopen(ca_file_.c_str(), "w");
  require(file != nullptr, "cannot write the authority file");
  PEM_write_X509(file, ca_cert_.get());
  std::fclose(file);
}

TestHttpsServer::TestHttpsServer(const TestAuthority& authority) : ctx_(SSL_CTX_new(TLS_server_method())) {
  // A client that gives up (a cancelled download) closes its end while a reply is still being
  // written; the write must fail, not end the test process with SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  require(ctx_ != nullptr, "no TLS context");
  require(SSL_CTX_use_certificate(ctx_.get(), authority.server_certificate()) == 1, "bad certificate");
  require(SSL_CTX_use_PrivateKey(ctx_.get(), authority.server_key()) == 1, "bad key");

  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  require(listen_fd_ >= 0, "no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // sin_port stays zero, so bind picks a free port, read back through getsockname below.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  require(::bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "bind failed");
  require(::listen(listen_fd_, 16) == 0, "listen failed");
  socklen_t length = sizeof address;
  ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { accept_loop(); });
}

// The acceptor is joined first so connections_ stops growing before it is walked; notify_all wakes
// silent routes waiting for stopping_.
TestHttpsServer::~TestHttpsServer() {
  stopping_ = true;
  stopped_.notify_all();
  acceptor_.join();
  for (auto& connection : connections_) connection.join();
  ::close(listen_fd_);
}

// Replaces any earlier route for the same path; taken under mutex_ because connection threads read
// routes_.
void TestHttpsServer::set_route(const std::string& path, Route route) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(route);
}

std::string TestHttpsServer::url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

int TestHttpsServer::request_count(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto found = counts_.find(path);
  // A path never requested counts as 0.
  return found == counts_.end() ? 0 : found->second;
}

std::string TestHttpsServer::last_request(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto found = last_requests_.find(path);
  return found == last_requests_.end() ? std::string() : found->second;
}

void TestHttpsServer::accept_loop() {
  while (!stopping_) {
    pollfd waiting{listen_fd_, POLLIN, 0};
    // Polls 20 ms at a time so stopping_ is noticed soon, never blocking in accept.
    if (::poll(&waiting, 1, 20) <= 0) continue;
    int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // Reads and writes never block a stopping server for long.
    timeval limit{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    // connections_ is appended under mutex_ while the accept loop keeps running.
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, fd] { serve_connection(fd); });
  }
}

// Reads until the blank line that ends the headers, takes the path from between the first two
// spaces of the request line, records it, then replies by the route's framing. A failed handshake
// leaves the request empty, so nothing is counted and the connection is only closed.
void TestHttpsServer::serve_connection(int fd) {
  SSL* ssl = SSL_new(ctx_.get());
  SSL_set_fd(ssl, fd);
  std::string request;
  if (SSL_accept(ssl) == 1) {
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      int got = SSL_read(ssl, buffer, sizeof buffer);
      if (got <= 0) break;
      request.append(buffer, static_cast<std::size_t>(got));
    }
  }
  auto first_space = request.find(' ');
  auto second_space = request.find(' ', first_space + 1);
  if (first_space != std::string::npos && second_space != std::string::npos) {
    std::string path = request.substr(first_space + 1, second_space - first_space - 1);
    // Paths with no route get a 404 with a sized body.
    Route route{404, "not found", Route::Framing::sized};
    {
      std::lock_guard lock(mutex_);
      ++counts_[path];
      last_requests_[path] = request;
      if (auto found = routes_.find(path); found != routes_.end()) route = found->second;
    }
    // The reason phrase is the same whatever the status; Connection: close marks the reply as the
    // last on this connection.
    std::string head = "HTTP/1.1 " + std::to_string(route.status) + " X\r\nConnection: close\r\n";
    switch (route.framing) {
      case Route::Framing::sized:
        send_all(ssl, head + "Content-Length: " + std::to_string(route.body.size()) + "\r\n\r\n" + route.body);
        SSL_shutdown(ssl);
        break;
      // No Content-Length: the body ends when the connection closes.
      case Route::Framing::unsized:
        send_all(ssl, head + "\r\n" + route.body);
        SSL_shutdown(ssl);
        break;
      // Announces the full length but sends half, e.g. 5 of a 10-byte body, so the client sees the
      // connection end early.
      case Route::Framing::truncated:
        send_all(ssl, head + "Content-Length: " + std::to_string(route.body.size()) + "\r\n\r\n" +
                          route.body.substr(0, route.body.size() / 2));
        SSL_shutdown(ssl);
        break;
      // Sends nothing and holds the connection until the server stops, so the client meets a
      // server that never answers.
      case Route::Framing::silent: {
        std::unique_lock lock(mutex_);
        stopped_.wait(lock, [this] { return stopping_.load(); });
        break;
      }
    }
  }
  // SSL_free does not close the descriptor, so it is closed separately.
  SSL_free(ssl);
  ::close(fd);
}

}  // namespace orlenta::updater::testing
