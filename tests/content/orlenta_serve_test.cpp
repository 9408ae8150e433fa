// orlenta-serve over real loopback sockets: the address line, methods, HEAD, malformed requests
// and many connections at once.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "config/config.h"
#include "test_tree.h"

namespace orlenta::content {
namespace {

using testing::TempDir;
using testing::write_file;

// The body of index.html and of the only content file, so a reply's tail shows which one was
// served.
const std::string kStart = "<!doctype html><title>start</title>";
const std::string kChapter = R"({"chapter":1})";

// orlenta-serve as a child process; stopped with SIGTERM.
class ServerProcess {
 public:
  explicit ServerProcess(const std::string& pack, std::vector<std::string> options = {}) {
    // Port 0 lets the server pick a free port, which it reports on its first stdout line.
    std::vector<std::string> args{ORLENTA_SERVE_EXE, "--pack", pack, "--port", "0"};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    // argv points into `args`, which stays alive until execv has copied it.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    // If the pipe fails, pid_ stays -1 and port_ 0, and the fixture's port assertion reports it.
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    // In the child, stdout becomes the pipe's write end before exec; _exit(127) is reached only if
    // execv fails.
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::close(out[1]);
      ::execv(ORLENTA_SERVE_EXE, argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    // Reads one byte at a time so nothing past the first line is consumed; a server that exits
    // early ends the loop at end of file.
    std::string line;
    char c;
    while (::read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
    ::close(out[0]);
    first_line_ = line;
    std::smatch match;
    // A line that does not match leaves port_ at 0, which SetUp rejects and prints.
    if (std::regex_match(line, match, std::regex(R"(http://127\.0\.0\.1:(\d+)/)"))) {
      port_ = static_cast<std::uint16_t>(std::stoi(match[1]));
    }
  }
  // Skipped after stop(), which sets pid_ to -1, so the process is not signalled or waited for
  // twice.
  ~ServerProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  int stop() {
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    // The exit code, or -1 when the server ended by a signal rather than by exiting.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::uint16_t port() const { return port_; }
  const std::string& first_line() const { return first_line_; }
  // waitpid with WNOHANG returns 0 while the child runs, and reaps it if it has exited.
  bool alive() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  pid_t pid_ = -1;
  std::uint16_t port_ = 0;
  std::string first_line_;
};

// A loopback connection to `port`, or -1.
int connect_to(std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Sends `request` raw and returns everything the server answers until it closes. With
// `end_sending`, the client says it has nothing more to send (a truncated request ends there).
std::string send_raw(std::uint16_t port, const std::string& request, bool end_sending = false) {
  const int fd = connect_to(port);
  // A sentinel that never starts with a status line, so the callers' checks fail visibly.
  if (fd < 0) return "connect failed";
  ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  // Sends FIN, so a server waiting for the rest of a truncated request sees end of input.
  if (end_sending) ::shutdown(fd, SHUT_WR);
  std::string reply;
  char buffer[4096];
  // Reads until the server closes (recv returns 0) or an error; with a kept-alive connection this
  // blocks until the server ends it.
  for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, n);
  ::close(fd);
  return reply;
}

std::string get(std::uint16_t port, const std::string& method, const std::string& path) {
  // Connection: close makes the server close after one response, which ends send_raw's read loop.
  return send_raw(port, method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

class OrlentaServe : public ::testing::Test {
 protected:
  void SetUp() override {
    write_file(dir_ / "interface/index.html", kStart);
    write_file(dir_ / "content/corpus/r-v1/JHN/1.json", kChapter);
    ASSERT_TRUE(testing::pack_and_open(dir_.path()));
    // The fixture's pack is built by testing::pack_and_open and the server is started on
    // out/orlenta.orlpack.
    server_ = std::make_unique<ServerProcess>((dir_ / "out/orlenta.orlpack").string());
    ASSERT_NE(server_->port(), 0) << "first line was: " << server_->first_line();
  }

  TempDir dir_;
  std::unique_ptr<ServerProcess> server_;
};

TEST_F(OrlentaServe, AnswersGetAndHeadThroughServe) {
  // This path is not in the pack, yet the start page is answered with the Content-Security-Policy
  // header.
  const std::string page = get(server_->port(), "GET", "/read/GEN/1?translation=BSB");
  EXPECT_TRUE(page.starts_with("HTTP/1.1 200")) << page;
  EXPECT_NE(page.find("Content-Security-Policy: " + std::string(config::kContentSecurityPolicy) + "\r\n"),
            std::string::npos)
      << page;
  EXPECT_TRUE(page.ends_with(kStart));

  const std::string chapter = get(server_->port(), "GET", "/corpus/r-v1/JHN/1.json");
  EXPECT_NE(chapter.find("Content-Type: application/json\r\n"), std::string::npos) << chapter;
  EXPECT_TRUE(chapter.ends_with(kChapter));
  // Only the HTML page carries the policy header; JSON does not.
  EXPECT_EQ(chapter.find("Content-Security-Policy"), std::string::npos);

  const std::string head = get(server_->port(), "HEAD", "/corpus/r-v1/JHN/1.json");
  EXPECT_TRUE(head.starts_with("HTTP/1.1 200")) << head;
  // HEAD gives the length of the body it would send but sends none, so the reply ends at the blank
  // line.
  EXPECT_NE(head.find("Content-Length: " + std::to_string(kChapter.size())), std::string::npos);
  EXPECT_TRUE(head.ends_with("\r\n\r\n")) << head;
}

TEST_F(OrlentaServe, AnswersTheStoredBrotliStreamToAClientThatTakesIt) {
  // The table the server answers from, read here too.
  Result<MappedFile> file = MappedFile::open((dir_ / "out/orlenta.orlpack").string());
  ASSERT_TRUE(file.ok());
  Result<Table> table = Table::open(file->bytes());
  ASSERT_TRUE(table.ok());
  const std::optional<EntryRef> entry = table->find("/corpus/r-v1/JHN/1.json");
  ASSERT_TRUE(entry);
  const std::string stored(reinterpret_cast<const char*>(entry->blob.data()), entry->blob.size());
  // The stored blob differs from the plain JSON, so a reply's body shows which form was sent.
  ASSERT_NE(stored, kChapter);

  struct Case {
    std::string method;
    std::string accept_encoding;
    bool brotli;
  };
  // br with q=0 refuses Brotli, and an empty Accept-Encoding sends no header at all; either way
  // the plain bytes are answered.
  const Case cases[] = {
      {"GET", "gzip, deflate, br", true},
      {"HEAD", "br", true},
      {"GET", "gzip, deflate", false},
      {"GET", "br;q=0", false},
      {"HEAD", "", false},
  };
  for (const Case& c : cases) {
    const std::string headers = c.accept_encoding.empty() ? "" : "Accept-Encoding: " + c.accept_encoding + "\r\n";
    const std::string reply = send_raw(server_->port(), c.method + " /corpus/r-v1/JHN/1.json HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                                                            headers + "Connection: close\r\n\r\n");
    const std::string label = c.method + " with \"" + c.accept_encoding + "\"";
    const std::size_t end = reply.find("\r\n\r\n");
    ASSERT_NE(end, std::string::npos) << label << ": " << reply;
    // head keeps the last header's CRLF, so each header check below can match a full line ending
    // in \r\n.
    const std::string head = reply.substr(0, end + 2), body = reply.substr(end + 4);
    EXPECT_TRUE(head.starts_with("HTTP/1.1 200")) << label << ": " << head;
    EXPECT_NE(head.find("Vary: Accept-Encoding\r\n"), std::string::npos) << label << ": " << head;
    EXPECT_NE(head.find("Content-Type: application/json\r\n"), std::string::npos) << label << ": " << head;
    EXPECT_EQ(head.find("Content-Encoding: br\r\n") != std::string::npos, c.brotli) << label << ": " << head;
    const std::string& expected = c.brotli ? stored : kChapter;
    // Content-Length is the length of the form actually sent: the stored blob with br, the plain
    // JSON otherwise.
    EXPECT_NE(head.find("Content-Length: " + std::to_string(expected.size()) + "\r\n"), std::string::npos)
        << label << ": " << head;
    EXPECT_EQ(body, c.method == "HEAD" ? "" : expected) << label;
  }
}

TEST_F(OrlentaServe, KeepsTheConnectionOpenBetweenRequests) {
  // The first request has no Connection: close, so both must be answered on one connection.
  const std::string reply = send_raw(
      server_->port(),
      "GET /corpus/r-v1/JHN/1.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
      "GET /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  // Searching from offset 1 skips the first status line and finds the second response.
  const auto second = reply.find("HTTP/1.1 200", 1);
  ASSERT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply;
  ASSERT_NE(second, std::string::npos) << reply;
  EXPECT_EQ(reply.substr(0, second).find("Connection: close"), std::string::npos) << reply;
  EXPECT_TRUE(reply.ends_with(kStart));
}

TEST_F(OrlentaServe, RefusesOtherMethodsAndMalformedRequestsAndKeepsServing) {
  for (const char* method : {"POST", "PUT", "DELETE", "OPTIONS"}) {
    const std::string reply = get(server_->port(), method, "/index.html");
    // Any method other than GET and HEAD gets 405 with the allowed methods listed.
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 405")) << method << ": " << reply;
    EXPECT_NE(reply.find("Allow: GET, HEAD"), std::string::npos);
  }
  // No version, a header line without a colon, and an HTTP/1.1 request without Host.
  for (const std::string& bad : {std::string("GET /\r\n\r\n"),
                                 std::string("GET / HTTP/1.1\r\nNo colon here\r\n\r\n"),
                                 std::string("GET / HTTP/1.1\r\n\r\n")}) {
    const std::string reply = send_raw(server_->port(), bad);
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 400") || reply.starts_with("HTTP/1.0 400"))
        << bad << " → " << reply;
  }
  // A request line without a single space is not HTTP at all: the server drops the connection.
  EXPECT_EQ(send_raw(server_->port(), "GARBAGE\r\n\r\n"), "");
  // After the refusals the server still answers a good request.
  EXPECT_TRUE(get(server_->port(), "GET", "/").starts_with("HTTP/1.1 200"));
}

TEST_F(OrlentaServe, ServesManyConnectionsAtOnce) {
  constexpr int kClients = 64, kRequestsEach = 10;
  // Each thread counts only in its own slot, and join comes before the counts are read.
  std::vector<int> ok(kClients, 0);
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back([&, c] {
      for (int r = 0; r < kRequestsEach; ++r) {
        if (get(server_->port(), "GET", "/corpus/r-v1/JHN/1.json").ends_with(kChapter)) ++ok[c];
      }
    });
  }
  for (auto& client : clients) client.join();
  for (int c = 0; c < kClients; ++c) EXPECT_EQ(ok[c], kRequestsEach) << "client " << c;
}

TEST_F(OrlentaServe, StopsCleanlyOnTerm) { EXPECT_EQ(server_->stop(), 0); }

// Request number `i` of the abuse test: malformed or truncated, in many ways, from a fixed seed.
std::string malformed_request(std::mt19937& random, int i) {
  const std::string good = "GET /corpus/r-v1/JHN/1.json HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  // Any index into the good request, used as a cut point, a length or a byte to change.
  std::uniform_int_distribution<std::size_t> position(0, good.size() - 1);
  std::string request = good;
  // i % 8 cycles through the eight kinds, so each client sends every kind many times.
  switch (i % 8) {
    case 0:  // cut anywhere
      request.resize(position(random));
      break;
    case 1:  // random bytes
      request.assign(position(random), '\0');
      for (char& c : request) c = static_cast<char>(random());
      break;
    case 2:  // one byte changed
      request[position(random)] = static_cast<char>(random());
      break;
    case 3:  // a header line without end
      request = "GET / HTTP/1.1\r\nX: " + std::string(64 * 1024, 'x');
      break;
    case 4:  // bare line feeds, a NUL, a tab in the request line
      // The explicit length keeps the embedded NUL, which a C string would end at.
      request = std::string("GET\t/\0 HTTP/1.1\n\n", 17);
      break;
    case 5:  // an unknown version or method
      request = (random() % 2 ? "GET / HTTP/9.9\r\n\r\n" : "BREW /pot HTTP/1.1\r\nHost: x\r\n\r\n");
      break;
    case 6:  // a body announced and never sent
      request = "GET / HTTP/1.1\r\nHost: x\r\nContent-Length: 1000000\r\n\r\nabc";
      break;
    default:  // a chunked body cut short
      request = "GET / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nff\r\nab";
      break;
  }
  return request;
}

class OrlentaServeUnderAbuse : public ::testing::Test {
 protected:
  void SetUp() override {
    write_file(dir_ / "interface/index.html", kStart);
    write_file(dir_ / "content/corpus/r-v1/JHN/1.json", kChapter);
    // The pack is built with pack() directly rather than through testing::pack_and_open.
    PackOptions options{dir_ / "content", dir_ / "interface", dir_ / "out", std::nullopt, 1};
    ASSERT_TRUE(pack(options).ok());
    // A short time-out, so connections left open end while the test runs.
    server_ = std::make_unique<ServerProcess>((dir_ / "out/orlenta.orlpack").string(),
                                              std::vector<std::string>{"--connection-timeout", "1"});
    ASSERT_NE(server_->port(), 0) << "first line was: " << server_->first_line();
  }

  bool good_request_answered() {
    return get(server_->port(), "GET", "/corpus/r-v1/JHN/1.json").ends_with(kChapter);
  }

  TempDir dir_;
  std::unique_ptr<ServerProcess> server_;
};

TEST_F(OrlentaServeUnderAbuse, TenThousandMalformedRequestsLeaveEveryGoodOneAnswered) {
  // 4 clients × 2500 malformed requests make 10000, with one good request after every 50th, 50 per
  // client.
  constexpr int kClients = 4, kRequestsEach = 2500, kGoodEvery = 50;
  std::vector<int> good_sent(kClients, 0), good_answered(kClients, 0);
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back([&, c] {
      // Each client has its own fixed seed, so a failing run can be repeated with the same
      // requests.
      std::mt19937 random(static_cast<unsigned>(c + 1));
      for (int i = 0; i < kRequestsEach; ++i) {
        (void)send_raw(server_->port(), malformed_request(random, i), /*end_sending=*/true);
        if (i % kGoodEvery == 0) {
          ++good_sent[c];
          if (good_request_answered()) ++good_answered[c];
        }
      }
    });
  }
  for (auto& client : clients) client.join();
  for (int c = 0; c < kClients; ++c) EXPECT_EQ(good_answered[c], good_sent[c]) << "client " << c;
  // After the load the server process must still be running and answering.
  EXPECT_TRUE(server_->alive());
  EXPECT_TRUE(good_request_answered());
}

TEST_F(OrlentaServeUnderAbuse, ClientsThatNeverFinishTheirHeadersDoNotHoldUpOthers) {
  // More idle clients than the server has threads, each stopped in the middle of its headers.
  std::vector<int> slow;
  // Eight connections, each stopped in the middle of the Host header.
  for (int i = 0; i < 8; ++i) {
    const int fd = connect_to(server_->port());
    ASSERT_GE(fd, 0);
    const std::string partial = "GET /index.html HTTP/1.1\r\nHost: 127.0";
    ::send(fd, partial.data(), partial.size(), MSG_NOSIGNAL);
    slow.push_back(fd);
  }
  // Good requests are answered while the idle connections are still open.
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(good_request_answered()) << i;
  // The server closes each idle connection once its time-out passes (the read's own limit only
  // keeps a broken server from hanging the test).
  for (const int fd : slow) {
    // recv gives -1 after 30 s without data, so a server that never closes fails the check instead
    // of hanging.
    timeval limit{.tv_sec = 30, .tv_usec = 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    char buffer[512];
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) {
    }
    // 0 means the server closed the connection; -1 means the limit ran out first.
    EXPECT_EQ(n, 0) << "the server did not close an idle connection";
    ::close(fd);
  }
  EXPECT_TRUE(server_->alive());
}

TEST(OrlentaServeCommand, FailsCleanlyOnAMissingOrForeignTable) {
  TempDir dir;
  write_file(dir / "foreign.orlpack", "not a table at all");
  for (const std::string& pack : {(dir / "missing.orlpack").string(), (dir / "foreign.orlpack").string()}) {
    // The path is quoted for the shell, and the server's output is discarded.
    const std::string command = std::string(ORLENTA_SERVE_EXE) + " --pack '" + pack + "' --port 0 >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // Both a missing file and a file that is not a table must end with exit status 1, not a
    // signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << pack;
  }
}

}  // namespace
}  // namespace orlenta::content
