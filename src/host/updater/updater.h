// The updater: asks the update server whether a newer release exists, downloads its installer for
// this platform with progress, verifies the installer's minisign signature against the release
// key, and installs it over the running executable. Nothing is installed unless it verified, and
// a failure at any step leaves the installed program as it was.
//
// The program gets its updater from for_this_program() (the build's endpoint and key, the system's
// trust store, the running executable). for_testing() exists for the tests only. Every operation
// blocks: the service calls them on its background tasks. An Updater is immutable and may be used
// from several threads at once.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/table/status.h"
#include "host/updater/https_client.h"
#include "host/updater/manifest.h"
#include "host/updater/minisign.h"
#include "config/config.h"

namespace orlenta::updater {

using content::Result;
using content::Status;

// A newer release offered by the server, for this platform.
struct Update {
  std::string current_version;
  std::string version;
  std::optional<std::string> date;
  std::string body;  // release notes
  nlohmann::json raw_json;
  PlatformEntry installer;
  // The check's time-out and headers also apply to the download (time-out as an idle limit).
  std::chrono::milliseconds timeout{30'000};
  std::vector<HttpHeader> headers;
};

// Installer bytes whose signature verified. Only Updater::download makes them.
class VerifiedInstaller {
 public:
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  friend class Updater;
  explicit VerifiedInstaller(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  std::vector<std::uint8_t> bytes_;
};

// Progress of a download: one started, any number of progress, one finished.
struct DownloadEvent {
  enum class Kind { started, progress, finished };
  Kind kind = Kind::started;
  std::optional<std::uint64_t> content_length;  // started: the announced size, if any
  std::size_t chunk_length = 0;                 // progress: bytes since the previous event

  static DownloadEvent started(std::optional<std::uint64_t> length) { return {Kind::started, length, 0}; }
  static DownloadEvent progress(std::size_t length) { return {Kind::progress, std::nullopt, length}; }
  static DownloadEvent finished() { return {Kind::finished, std::nullopt, 0}; }
};
using DownloadEventSink = std::function<void(const DownloadEvent&)>;

// Polled while a request runs; returning true stops it with an error (the program is closing).
using CancelCheck = std::function<bool()>;

// The channel message for an event: {"event": "Started", "data": {"contentLength": n}},
// {"event": "Progress", "data": {"chunkLength": n}}, {"event": "Finished"}.
nlohmann::json download_event_message(const DownloadEvent& event);

struct CheckOptions {
  std::chrono::milliseconds timeout{30'000};
  std::vector<HttpHeader> headers;
  CancelCheck cancelled;
};

class Updater {
 public:
  struct Settings {
    std::string endpoint;         // HTTPS address of the manifest
    std::string public_key;       // the release key as one Base64 text (minisign key file)
    std::string current_version;  // the running program's version
    std::filesystem::path target; // the executable an installation replaces
    std::string trust_anchor;     // PEM file of trusted authorities; empty for the system's store
  };

  // The updater of this program: the build's endpoint and key, the system's trust store, and the
  // running executable as the file an installation replaces.
  static Updater for_this_program(const config::UpdaterSettings& settings, std::string_view current_version);

  // For tests only: a local server, its test authority and a test key. Never reachable from an
  // option, file or variable of the program.
  static Updater for_testing(Settings settings);

  // The newer release, or nullopt when the server offers none newer than the running version.
  Result<std::optional<Update>> check(const CheckOptions& options) const;

  // Downloads the installer, reporting progress, and verifies its signature and that the signed
  // trusted comment names the offered version, which must be newer than the running one.
  Result<VerifiedInstaller> download(const Update& update, const DownloadEventSink& on_event,
                                     const CancelCheck& cancelled = {}) const;

  // Replaces the target executable with the verified installer, atomically.
  Status install(const VerifiedInstaller& installer) const;

  Status download_and_install(const Update& update, const DownloadEventSink& on_event,
                              const CancelCheck& cancelled = {}) const;

 private:
  explicit Updater(Settings settings);

  Settings settings_;
  HttpsClient client_;
};

}  // namespace orlenta::updater
