// The fixture of the updater tests: a local HTTPS server with its test authority, a release key
// pair made for the test, and an installed "program" file that updates replace.
#pragma once

#include <stdlib.h>

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>

#include "host/updater/minisign_signer.h"
#include "host/updater/updater.h"
#include "test_https_server.h"

namespace orlenta::updater::testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The manifest path is what every updater built by the fixture checks, and the installer path is
// what the published manifest points to for the running platform.
inline constexpr const char* kManifestPath = "/desktop-updates/stable/latest.json";
inline constexpr const char* kInstallerPath = "/download/orlenta-4.8.0";

// Reads the file as raw bytes; a file that cannot be opened gives an empty string rather than an
// error.
inline std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Views the string's bytes without copying, so the span is valid only while `text` lives and is
// not changed.
inline std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Only the time-out and the extra request headers are set; every other option keeps its default.
inline CheckOptions within(std::chrono::milliseconds timeout, std::vector<HttpHeader> headers = {}) {
  CheckOptions options;
  options.timeout = timeout;
  options.headers = std::move(headers);
  return options;
}

// mkdtemp creates the directory and fills in the X's of the pattern in place, so the same string
// becomes the returned path.
inline std::string make_directory() {
  std::string pattern = (fs::temp_directory_path() / "orlenta-updater-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

class UpdateServerFixture : public ::testing::Test {
 protected:
  // Members are built in declaration order: the directory exists before the authority writes its
  // certificate there, and the authority before the server that serves with it. The installer is
  // over 200 KiB so that it arrives in several chunks.
  UpdateServerFixture()
      : directory_(make_directory()),
        authority_(directory_, "trusted"),
        server_(authority_),
        release_key_(generate_key_pair()),
        target_(directory_ / "bin" / "orlenta"),
        installer_(std::string(200 * 1024, 'x') + "new program") {
    // bin holds only the target, which lets expect_target_untouched require exactly one entry
    // there.
    fs::create_directory(directory_ / "bin");
    std::ofstream(target_) << "old program";
  }
  ~UpdateServerFixture() override { fs::remove_all(directory_); }

  // Empty arguments select the release key and the test authority; a test passes either one to
  // swap in another key or certificate anchor.
  Updater updater(std::string public_key = {}, fs::path trust_anchor = {}) const {
    return Updater::for_testing({
        .endpoint = server_.url(kManifestPath),
        .public_key = public_key.empty() ? public_key_setting(release_key_.public_key) : public_key,
        .current_version = "4.7.1",
        .target = target_,
        .trust_anchor = trust_anchor.empty() ? authority_.ca_file().string() : trust_anchor.string(),
    });
  }

  // Only the linux-x86_64 entry points at this server; the second platform is there so a check has
  // to pick its own entry.
  void publish(const std::string& version, const std::string& signature) {
    nlohmann::json manifest = {
        {"version", version},
        {"notes", "Faster search."},
        {"pub_date", "2026-12-01T10:00:00Z"},
        {"platforms",
         {{"linux-x86_64", {{"signature", signature}, {"url", server_.url(kInstallerPath)}}},
          {"windows-x86_64", {{"signature", "other"}, {"url", "https://example.test/setup.exe"}}}}},
    };
    server_.set_route(kManifestPath, {200, manifest.dump(), Route::Framing::sized});
  }

  // The signature always covers installer_, so serving different bytes gives a download that does
  // not match its signature.
  void publish_signed(const std::string& served_installer, Route::Framing framing = Route::Framing::sized) {
    publish("4.8.0", signed_as("4.8.0"));
    server_.set_route(kInstallerPath, {200, served_installer, framing});
  }

  // Version 4.8.0 on offer with `signature`, the installer served as it is.
  void offer(const std::string& signature) {
    publish("4.8.0", signature);
    server_.set_route(kInstallerPath, {200, installer_, Route::Framing::sized});
  }

  // The installer's signature as the release tool makes it for `version`.
  std::string signed_as(std::string_view version) const {
    // With an older or equal `version`, this gives a valid signature for a rollback offer.
    return sign(release_key_, bytes_of(installer_), release_trusted_comment(1764583200, "orlenta", version));
  }

  // Throws instead of using ASSERT_*, because gtest assertions only work in functions that return
  // void. check gives a result that holds an optional, which is why there are two tests and a
  // double dereference.
  Update checked_update() {
    auto update = updater().check(within(5s));
    if (!update || !update->has_value()) throw std::runtime_error("no update offered");
    return **update;
  }

  // Runs download_and_install and keeps the events it reported.
  Status install(const Updater& with) {
    auto update = checked_update();
    // Events are appended to events_, so tests that install more than once clear it first.
    return with.download_and_install(update, [this](const DownloadEvent& event) { events_.push_back(event); });
  }

  // Only progress events carry a chunk length; started and finished add nothing.
  std::size_t progress_total() const {
    std::size_t total = 0;
    for (const auto& event : events_) {
      if (event.kind == DownloadEvent::Kind::progress) total += event.chunk_length;
    }
    return total;
  }

  // Counting the entries in bin shows that no partial download was left beside the program.
  void expect_target_untouched() const {
    EXPECT_EQ(read_all(target_), "old program");
    EXPECT_EQ(std::distance(fs::directory_iterator(target_.parent_path()), fs::directory_iterator()), 1)
        << "no temporary file may be left beside the program";
  }

  fs::path directory_;
  TestAuthority authority_;
  TestHttpsServer server_;
  KeyPair release_key_;
  fs::path target_;
  std::string installer_;
  std::vector<DownloadEvent> events_;
};

}  // namespace orlenta::updater::testing
