/*
 * Tests Updater directly against the local server. check reads the manifest and offers an Update
 * only when the version is newer. download_and_install, or download followed by install, fetches
 * the installer, verifies its signature with the configured public key and replaces the target.
 * Failure cases check how the status message starts and that the program file and its directory
 * are left as they were. publish writes the manifest; publish_signed and offer also serve the
 * installer, and signed_as signs it as a chosen version.
 */
#include "host/updater/updater.h"

#include <gtest/gtest.h>

#include "update_server_fixture.h"

namespace orlenta::updater {
namespace {

using namespace testing;
using UpdaterTest = UpdateServerFixture;

TEST_F(UpdaterTest, NoNewerVersionMeansNoUpdate) {
  // The same version, an older one, a prerelease of the running version and a lower major version
  // all count as not newer.
  for (const char* version : {"4.7.1", "4.7.0", "4.7.1-rc.1", "3.9.9"}) {
    publish(version, "unused");
    auto result = updater().check(within(5s));
    ASSERT_TRUE(result) << result.status().message();
    EXPECT_FALSE(result->has_value()) << version;
  }
}

TEST_F(UpdaterTest, ANewerVersionIsOfferedWithItsRecord) {
  publish("4.8.0", "signature-text");
  // The extra header must reach the server verbatim, which the check of the request head below
  // confirms.
  auto result = updater().check(within(5s, {{"X-Channel", "stable"}}));
  ASSERT_TRUE(result) << result.status().message();
  ASSERT_TRUE(result->has_value());
  const Update& update = **result;
  EXPECT_EQ(update.current_version, "4.7.1");
  EXPECT_EQ(update.version, "4.8.0");
  EXPECT_EQ(update.date, "2026-12-01T10:00:00Z");
  EXPECT_EQ(update.body, "Faster search.");
  // raw_json keeps the whole manifest, including the other platform's entry.
  EXPECT_EQ(update.raw_json["platforms"].size(), 2u);
  EXPECT_EQ(update.installer.url, server_.url(kInstallerPath));
  EXPECT_EQ(update.installer.signature, "signature-text");
  EXPECT_NE(server_.last_request(kManifestPath).find("\r\nX-Channel: stable\r\n"), std::string::npos);
}

TEST_F(UpdaterTest, CheckFailuresAreErrors) {
  struct Case {
    const char* name;
    Route manifest;
    bool other_authority;
    const char* message_start;
  };
  // The last case serves a valid manifest but has the client trust a different authority, so the
  // connection itself fails.
  const Case cases[] = {
      {"not found", {404, "missing", Route::Framing::sized}, false, "The update server answered"},
      {"not JSON", {200, "<html>", Route::Framing::sized}, false, "The update manifest is malformed"},
      {"no installer for this platform",
       {200, R"({"version":"4.8.0","platforms":{"windows-x86_64":{"signature":"s","url":"https://x.test/a"}}})",
        Route::Framing::sized},
       false, "The update manifest offers version 4.8.0 but no installer for linux-x86_64"},
      {"untrusted certificate", {200, "{}", Route::Framing::sized}, true, "The update server could not be reached"},
  };
  // The stranger's ca_file is the trust anchor in the untrusted case, so the server's certificate
  // does not chain to it.
  TestAuthority stranger(directory_, "stranger");
  for (const auto& c : cases) {
    server_.set_route(kManifestPath, c.manifest);
    auto checker = c.other_authority ? updater({}, stranger.ca_file()) : updater();
    auto result = checker.check(within(5s));
    ASSERT_FALSE(result) << c.name;
    EXPECT_TRUE(result.status().message().starts_with(c.message_start)) << c.name << ": " << result.status().message();
  }
}

TEST_F(UpdaterTest, AHeaderThatWouldSplitTheRequestIsRefused) {
  publish("4.8.0", "unused");
  // The CR LF in the value would start a header of its own; the header is refused before anything
  // is sent, as the zero request count shows.
  auto result = updater().check(within(5s, {{"X-Channel", "stable\r\nX-Injected: 1"}}));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.status().message(), "The request header \"X-Channel\" is not a valid HTTP header.");
  EXPECT_EQ(server_.request_count(kManifestPath), 0);
}

TEST_F(UpdaterTest, ACheckOfAServerThatNeverAnswersTimesOut) {
  server_.set_route(kManifestPath, {200, "", Route::Framing::silent});
  // A 300 ms limit against a route that never answers keeps the test short.
  auto result = updater().check(within(300ms));
  ASSERT_FALSE(result);
  EXPECT_TRUE(result.status().message().starts_with("The update server did not answer")) << result.status().message();
}

TEST_F(UpdaterTest, AGoodSignatureInstallsTheNewProgram) {
  publish_signed(installer_);
  auto status = install(updater());
  ASSERT_TRUE(status.is_ok()) << status.message();
  EXPECT_EQ(read_all(target_), installer_);
  EXPECT_EQ(std::distance(fs::directory_iterator(target_.parent_path()), fs::directory_iterator()), 1);

  ASSERT_GE(events_.size(), 3u);
  EXPECT_EQ(events_.front().kind, DownloadEvent::Kind::started);
  EXPECT_EQ(events_.front().content_length, installer_.size());
  EXPECT_EQ(events_.back().kind, DownloadEvent::Kind::finished);
  EXPECT_EQ(progress_total(), installer_.size());
  // A 200 KiB download should give more than one progress event, so there are more than three
  // events in all.
  EXPECT_GT(events_.size(), 3u) << "a 200 KiB download arrives in several chunks";
}

TEST_F(UpdaterTest, AResponseWithoutASizeReportsProgressAsUnknown) {
  publish_signed(installer_, Route::Framing::unsized);
  auto status = install(updater());
  ASSERT_TRUE(status.is_ok()) << status.message();
  ASSERT_FALSE(events_.empty());
  EXPECT_EQ(events_.front().kind, DownloadEvent::Kind::started);
  // Without Content-Length the started event has no length, and its page message carries an empty
  // data object.
  EXPECT_FALSE(events_.front().content_length);
  EXPECT_EQ(progress_total(), installer_.size());
  EXPECT_EQ(download_event_message(events_.front()), nlohmann::json::parse(R"({"event":"Started","data":{}})"));
}

TEST_F(UpdaterTest, InstallerFailuresLeaveTheProgramUntouched) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* message_start;
  };
  // other_key is a fresh key with the release key's id, so the key id matches and only the
  // signature check can fail. wrong_id keeps the right key but changes one byte of its id.
  auto other_key = generate_key_pair();
  other_key.public_key.key_id = release_key_.public_key.key_id;
  auto wrong_id = release_key_;
  wrong_id.public_key.key_id[7] ^= 0x5a;
  std::string corrupted = installer_;
  // Flipping one bit in the middle of the bytes breaks the signature, which was made over the
  // original installer.
  corrupted[1000] ^= 1;

  const Case cases[] = {
      {"signed by another key",
       [&] { offer(sign(other_key, bytes_of(installer_), "c")); },
       "The update's signature does not match"},
      {"wrong key id",
       [&] { offer(sign(wrong_id, bytes_of(installer_), "c")); },
       "The update is signed with key"},
      {"corrupted installer", [&] { publish_signed(corrupted); }, "The update's signature does not match"},
      {"truncated download", [&] { publish_signed(installer_, Route::Framing::truncated); }, "The download of"},
      {"installer not found", [&] { publish_signed(installer_); server_.set_route(kInstallerPath, {404, "", Route::Framing::sized}); },
       "The update server answered"},
      {"damaged signature", [&] { publish("4.8.0", "untrusted comment: x\nnonsense\n"); }, "The update signature is"},
      // Rollback: a validly signed older release offered as the newer one.
      {"signed as an older version",
       [&] { offer(signed_as("4.6.0")); },
       "The update is signed as a different version"},
      {"signed as the running version",
       [&] { offer(signed_as("4.7.1")); },
       "The update is signed as a different version"},
      {"signed without a version",
       [&] { offer(sign(release_key_, bytes_of(installer_), "timestamp:1764583200\tfile:orlenta")); },
       "The update's signature names no release version"},
  };
  // events_ is cleared for each case because install appends to it, and each case arranges its own
  // routes on the shared server.
  for (const auto& c : cases) {
    events_.clear();
    c.arrange();
    auto status = install(updater());
    EXPECT_FALSE(status.is_ok()) << c.name;
    EXPECT_TRUE(status.message().starts_with(c.message_start)) << c.name << ": " << status.message();
    expect_target_untouched();
  }
}

TEST_F(UpdaterTest, AnOfferOfTheRunningVersionSignedAsSuchIsRefused) {
  // A manifest naming the running version is no update; one signed as it must not install either.
  Update update;
  update.current_version = "4.7.1";
  update.version = "4.7.1";
  update.installer = {server_.url(kInstallerPath), signed_as("4.7.1")};
  server_.set_route(kInstallerPath, {200, installer_, Route::Framing::sized});
  auto status = updater().download_and_install(update, [](const DownloadEvent&) {});
  EXPECT_TRUE(status.message().starts_with("The update is signed as version 4.7.1, which is not newer")) << status.message();
  expect_target_untouched();
}

TEST_F(UpdaterTest, ADownloadThatStallsTimesOutAndLeavesTheProgramUntouched) {
  publish_signed(installer_, Route::Framing::silent);
  auto update = checked_update();
  update.timeout = 300ms;  // the check's time-out, applied to the download as a stall limit
  auto status = updater().download_and_install(update, [](const DownloadEvent&) {});
  EXPECT_TRUE(status.message().starts_with("The update server did not answer")) << status.message();
  expect_target_untouched();
}

TEST_F(UpdaterTest, ABuildWithoutAPublicKeyInstallsNothing) {
  publish_signed(installer_);
  auto update = checked_update();
  // With an empty public key, download_and_install fails before any request, which the zero
  // request count confirms.
  auto keyless = Updater::for_testing({.endpoint = server_.url(kManifestPath),
                                       .public_key = "",
                                       .current_version = "4.7.1",
                                       .target = target_,
                                       .trust_anchor = authority_.ca_file().string()});
  auto status = keyless.download_and_install(update, [](const DownloadEvent&) {});
  EXPECT_EQ(status.message(), "No update public key was configured for this build.");
  EXPECT_EQ(server_.request_count(kInstallerPath), 0);
  expect_target_untouched();
}

TEST_F(UpdaterTest, DownloadThenInstallAreTheSameStepsApart) {
  publish_signed(installer_);
  auto update = checked_update();
  // download leaves the target as it was; installing its result then replaces the target.
  auto downloaded = updater().download(update, [](const DownloadEvent&) {});
  ASSERT_TRUE(downloaded) << downloaded.status().message();
  EXPECT_EQ(read_all(target_), "old program");
  auto status = updater().install(*downloaded);
  ASSERT_TRUE(status.is_ok()) << status.message();
  EXPECT_EQ(read_all(target_), installer_);
}

// The event names are capitalised for the page, and finished carries no data member at all.
TEST(DownloadEventMessage, NamesEventsAsThePageExpects) {
  EXPECT_EQ(download_event_message(DownloadEvent::started(42)),
            nlohmann::json::parse(R"({"event":"Started","data":{"contentLength":42}})"));
  EXPECT_EQ(download_event_message(DownloadEvent::progress(7)),
            nlohmann::json::parse(R"({"event":"Progress","data":{"chunkLength":7}})"));
  EXPECT_EQ(download_event_message(DownloadEvent::finished()), nlohmann::json::parse(R"({"event":"Finished"})"));
}

}  // namespace
}  // namespace orlenta::updater
