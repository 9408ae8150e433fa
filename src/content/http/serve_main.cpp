// orlenta-serve [--pack FILE] [--port N] [--connection-timeout SECONDS]: answers a table over HTTP
// on 127.0.0.1 until SIGINT or SIGTERM; an idle connection is closed after SECONDS (30). The first line of stdout is the address, e.g. "http://127.0.0.1:8080/". The default
// table is the one the build packed: <build>/pack/orlenta.orlpack beside <build>/src/content/.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "content/http/http_server.h"
#include "content/table/mapped_file.h"
#include "content/table/table.h"

namespace {

namespace fs = std::filesystem;
using namespace orlenta::content;

int usage() {
  std::fputs("usage: orlenta-serve [--pack FILE] [--port N] [--connection-timeout SECONDS]\n", stderr);
  return 2;
}

std::string default_pack() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return "orlenta.orlpack";
  return (exe.parent_path() / ".." / ".." / "pack" / "orlenta.orlpack").lexically_normal().string();
}

}  // namespace

int main(int argc, char** argv) {
  std::string pack_file;
  long port = 0;
  bool port_given = false;
  long timeout = kDefaultConnectionTimeoutSeconds;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--pack" && i + 1 < argc) {
      pack_file = argv[++i];
    } else if (arg == "--port" && i + 1 < argc) {
      char* end = nullptr;
      port = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || port < 0 || port > 65535) return usage();
      port_given = true;
    } else if (arg == "--connection-timeout" && i + 1 < argc) {
      char* end = nullptr;
      timeout = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || timeout < 1 || timeout > 3600) return usage();
    } else {
      return usage();
    }
  }
  if (pack_file.empty()) pack_file = default_pack();
  if (!port_given) port = 0;

  Result<MappedFile> mapped = MappedFile::open(pack_file);
  if (!mapped.ok()) {
    std::fprintf(stderr, "orlenta-serve: %s\n", mapped.status().message().c_str());
    return 1;
  }
  Result<Table> table = Table::open(mapped->bytes());
  if (!table.ok()) {
    std::fprintf(stderr, "orlenta-serve: %s: %s\n", pack_file.c_str(),
                 table.status().message().c_str());
    return 1;
  }

  // Block the stop signals before the server's threads start, so only sigwait sees them.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  signal(SIGPIPE, SIG_IGN);

  auto server = HttpServer::start(*table, static_cast<std::uint16_t>(port), static_cast<unsigned>(timeout));
  if (!server.ok()) {
    std::fprintf(stderr, "orlenta-serve: %s\n", server.status().message().c_str());
    return 1;
  }
  std::printf("http://127.0.0.1:%u/\n", static_cast<unsigned>((*server)->port()));
  std::fflush(stdout);

  int signal_number = 0;
  sigwait(&stop, &signal_number);
  return 0;
}
