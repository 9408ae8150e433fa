/*
 * check fetches and parses the manifest. It returns an Update only when the manifest's version is
 * newer than the running one and lists this platform. download first confirms the target can be
 * replaced and parses the key and signature. It then streams the installer while forwarding
 * progress, verifies it and checks the signed version. install passes the verified bytes to
 * replace_executable. Both requests share one HttpsClient built from the trust anchor, each with
 * its own size cap. Here VerifiedInstaller is made only at the end of download, so install
 * receives only bytes that passed both checks.
 */
#include "host/updater/updater.h"

#include "host/updater/executable_replacer.h"
#include "host/updater/replaceable_target.h"
#include "host/updater/semver.h"

namespace orlenta::updater {
namespace {

// Response size caps passed to the client: 1 MiB for the manifest, 512 MiB for an installer.
constexpr std::size_t kMaxManifestBytes = 1 << 20;
constexpr std::size_t kMaxInstallerBytes = std::size_t{512} << 20;

// A validly signed installer of an older release, offered as newer, would roll the program back
// to a version with known faults: the signed trusted comment names the version it was released as.
Status check_signed_version(const Signature& signature, const Update& update, const std::string& running_version) {
  // signed_version reads the version from the signature's trusted comment. If it finds none, the
  // check fails before any comparison.
  const auto signed_as = signed_version(signature);
  if (!signed_as) return Status::corruption("The update's signature names no release version.");
  const auto offered = parse_semver(update.version);
  const auto running = parse_semver(running_version);
  // The signed version must equal the offered one in precedence. An offered or running version
  // that does not parse counts as a mismatch.
  if (!offered || !running || compare(*signed_as, *offered) != 0) {
    return Status::corruption("The update is signed as a different version than the one offered (" + update.version +
                              ").");
  }
  // Equal or older signed versions are refused, so reinstalling the running release is rejected as
  // well.
  if (compare(*signed_as, *running) <= 0) {
    return Status::corruption("The update is signed as version " + update.version +
                              ", which is not newer than the running version " + running_version + ".");
  }
  return Status::ok();
}

}  // namespace

nlohmann::json download_event_message(const DownloadEvent& event) {
  switch (event.kind) {
    case DownloadEvent::Kind::started: {
      nlohmann::json data = nlohmann::json::object();
      // contentLength is left out, not set to null, when the server announced no size.
      if (event.content_length) data["contentLength"] = *event.content_length;
      return {{"event", "Started"}, {"data", data}};
    }
    case DownloadEvent::Kind::progress:
      return {{"event", "Progress"}, {"data", {{"chunkLength", event.chunk_length}}}};
    case DownloadEvent::Kind::finished:
      return {{"event", "Finished"}};
  }
  // Reached only for a Kind value outside the enumerators.
  return nullptr;
}

// client_ is built from settings_.trust_anchor after the move. This works only because settings_
// is declared before client_ in the class.
Updater::Updater(Settings settings) : settings_(std::move(settings)), client_(settings_.trust_anchor) {}

Updater Updater::for_testing(Settings settings) { return Updater(std::move(settings)); }

Result<std::optional<Update>> Updater::check(const CheckOptions& options) const {
  auto current = parse_semver(settings_.current_version);
  if (!current) {
    return Status::invalid_argument("The running version \"" + settings_.current_version +
                                    "\" is not a semantic version.");
  }
  // The manifest uses a total time-out, while the installer download uses an idle one, so a long
  // but steady download is not cut off.
  HttpsRequest request{settings_.endpoint, options.headers, options.timeout, TimeoutKind::total, kMaxManifestBytes};
  // The manifest fetch reports no progress; only cancellation is passed on.
  auto body = client_.get(request, {.on_started = {}, .on_chunk = {}, .cancelled = options.cancelled});
  if (!body) return body.status();
  auto manifest = parse_manifest(std::string_view(reinterpret_cast<const char*>(body->data()), body->size()));
  if (!manifest) return manifest.status();
  // An equal or older manifest version means no update, not an error.
  if (compare(manifest->version, *current) <= 0) return std::optional<Update>();

  // A newer version with no entry for this platform is an error, not "no update".
  auto entry = manifest->platforms.find(platform_target());
  if (entry == manifest->platforms.end()) {
    return Status::not_found("The update manifest offers version " + manifest->version_text +
                             " but no installer for " + std::string(platform_target()) + ".");
  }
  return std::optional<Update>(Update{
      .current_version = settings_.current_version,
      .version = manifest->version_text,
      .date = manifest->pub_date,
      .body = manifest->notes,
      .raw_json = std::move(manifest->raw),
      .installer = entry->second,
      .timeout = options.timeout,
      .headers = options.headers,
  });
}

Result<VerifiedInstaller> Updater::download(const Update& update, const DownloadEventSink& on_event,
                                            const CancelCheck& cancelled) const {
  // The installed file, the key and the signature are checked before the download so that an
  // update that could never be installed costs nothing.
  if (auto replaceable = check_replaceable(settings_.target); !replaceable.is_ok()) return replaceable;
  // A malformed key setting or signature fails here, before any installer bytes are fetched.
  auto key = parse_public_key_setting(settings_.public_key);
  if (!key) return key.status();
  auto signature = parse_signature(update.installer.signature);
  if (!signature) return signature.status();

  // The callbacks capture on_event by reference. They run only during the get call below, while
  // on_event is still alive.
  StreamObserver observer{
      .on_started =
          [&](std::optional<std::uint64_t> length) {
            on_event(DownloadEvent::started(length));
          },
      .on_chunk =
          [&](std::size_t length) {
            on_event(DownloadEvent::progress(length));
          },
      .cancelled = cancelled,
  };
  HttpsRequest request{update.installer.url, update.headers, update.timeout, TimeoutKind::idle, kMaxInstallerBytes};
  auto bytes = client_.get(request, observer);
  if (!bytes) return bytes.status();
  // Finished is sent once the body is complete but before verification, so a finished event does
  // not mean the installer was accepted.
  on_event(DownloadEvent::finished());

  // Signature verification runs first, so the version comparison only ever sees bytes whose
  // signature verified.
  if (auto verified = verify(*key, *signature, *bytes); !verified.is_ok()) return verified;
  if (auto offered = check_signed_version(*signature, update, settings_.current_version); !offered.is_ok()) return offered;
  return VerifiedInstaller(std::move(bytes).value());
}

Status Updater::install(const VerifiedInstaller& installer) const {
  // Empty when the running executable's path could not be found.
  if (settings_.target.empty()) {
    return Status::not_found("The update could not be installed: the running program's file was not found.");
  }
  return replace_executable(settings_.target, installer.bytes());
}

Status Updater::download_and_install(const Update& update, const DownloadEventSink& on_event,
                                     const CancelCheck& cancelled) const {
  // Any download or verification failure returns here, so install is reached only with a
  // VerifiedInstaller from download.
  auto installer = download(update, on_event, cancelled);
  if (!installer) return installer.status();
  return install(*installer);
}

}  // namespace orlenta::updater
