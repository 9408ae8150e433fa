// orlenta-release-key: makes the release key pair and signs installers for the update manifest.
//   orlenta-release-key generate SECRET_KEY_FILE   writes a new secret key (mode 0600, never into
//                                                  the repository) and prints the public key setting
//   orlenta-release-key public SECRET_KEY_FILE     prints the public key setting and key file
//   orlenta-release-key sign SECRET_KEY_FILE FILE VERSION
//                                                  prints FILE's signature as the manifest takes it;
//                                                  the signed trusted comment names VERSION, and the
//                                                  updater installs the file only as that version
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "host/updater/base64.h"
#include "host/updater/minisign_signer.h"

namespace {

using namespace orlenta::updater;

int usage() {
  std::cerr << "usage: orlenta-release-key generate|public SECRET_KEY_FILE\n"
               "       orlenta-release-key sign SECRET_KEY_FILE FILE VERSION\n";
  return 2;
}

bool read_file(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

int generate(const std::string& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    std::perror(path.c_str());
    return 1;
  }
  auto pair = generate_key_pair();
  auto file = secret_key_file(pair);
  bool written = ::write(fd, file.data(), file.size()) == static_cast<ssize_t>(file.size());
  if (::fsync(fd) != 0 || ::close(fd) != 0 || !written) {
    std::perror(path.c_str());
    return 1;
  }
  std::cout << public_key_setting(pair.public_key) << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "generate") return generate(args[1]);
  if (args.size() < 2 || (args[0] == "public" && args.size() != 2) || (args[0] == "sign" && args.size() != 4)) {
    return usage();
  }
  std::string secret_text;
  if (!read_file(args[1], secret_text)) {
    std::perror(args[1].c_str());
    return 1;
  }
  auto pair = parse_secret_key_file(secret_text);
  if (!pair) {
    std::cerr << pair.status().message() << "\n";
    return 1;
  }
  if (args[0] == "public") {
    std::cout << public_key_setting(pair->public_key) << "\n" << public_key_file(pair->public_key);
    return 0;
  }
  if (args[0] != "sign") return usage();
  std::string message;
  if (!read_file(args[2], message)) {
    std::perror(args[2].c_str());
    return 1;
  }
  if (!parse_semver(args[3])) {
    std::cerr << args[3] << " is not a semantic version\n";
    return 2;
  }
  const std::string comment =
      release_trusted_comment(std::time(nullptr), std::filesystem::path(args[2]).filename().string(), args[3]);
  auto signature =
      sign(*pair, std::span(reinterpret_cast<const std::uint8_t*>(message.data()), message.size()), comment);
  std::cout << base64_encode(std::span(reinterpret_cast<const std::uint8_t*>(signature.data()), signature.size()))
            << "\n";
  return 0;
}
