/*
 * Tests the updater service as the bridge calls it. Each command goes through invoke with a name,
 * JSON arguments and a channel opener, and its answer comes back through a callback, which the
 * helper turns into a blocking result. Update records and downloaded bytes are named by resource
 * ids kept in resources_, so closed ids, and ids of the wrong kind, are tested as errors. The last
 * tests check that every call runs on a single worker thread other than the test's, and that
 * shutdown answers every queued call exactly once.
 */
#include "host/updater/updater_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include "update_server_fixture.h"

namespace orlenta::updater {
namespace {

using namespace testing;
using host::Call;
using host::Channel;
using host::CommandResult;
using nlohmann::json;

// Calls the service as the bridge does and waits for its answer; channel messages are kept.
class UpdaterServiceTest : public UpdateServerFixture {
 protected:
  // resources_ is declared before service_, so it exists when the service is made and outlives the
  // service when the fixture is destroyed.
  UpdaterServiceTest() : service_(host::make_updater_service(updater(), resources_)) {}

  CommandResult call(const std::string& command, json args) {
    std::promise<CommandResult> answer;
    // Only the exact marker object opens a channel. Any other argument, such as the number 5 used
    // below, gives nullopt, which the service reports as "must be a function".
    auto open_channel = [this](const json& arg) -> std::optional<Channel> {
      if (arg != json{{"__orlentaChannel", 1}}) return std::nullopt;
      // Messages are pushed under the mutex, and the test reads them under the same lock once the
      // answer has arrived.
      return Channel([this](json message) {
        std::lock_guard lock(mutex_);
        messages_.push_back(std::move(message));
      });
    };
    // The callback fulfils the promise and get() blocks until it does, so each call is synchronous
    // from the test's side.
    service_->invoke(Call{command, std::move(args), open_channel},
                     [&answer](CommandResult result) { answer.set_value(std::move(result)); });
    return answer.get_future().get();
  }

  // The rid in the returned record names the pending update in later commands.
  json offered_update() {
    publish_signed(installer_);
    auto checked = call("check", {{"timeout", 5000}});
    if (!checked.ok || !checked.value.is_object()) throw std::runtime_error("no update offered: " + checked.error);
    return checked.value;
  }

  host::ResourceTable resources_;
  std::unique_ptr<host::Service> service_;
  std::mutex mutex_;
  std::vector<json> messages_;
};

TEST_F(UpdaterServiceTest, CheckAnswersNullOrTheUpdateRecord) {
  // The running version is offered, so the check answers null rather than an error.
  publish("4.7.1", "unused");
  auto none = call("check", {{"timeout", 5000}});
  ASSERT_TRUE(none.ok) << none.error;
  EXPECT_TRUE(none.value.is_null());

  auto record = offered_update();
  // The record uses the page's field names, with the whole manifest kept under rawJson.
  EXPECT_TRUE(record["rid"].is_number_unsigned());
  EXPECT_EQ(record["currentVersion"], "4.7.1");
  EXPECT_EQ(record["version"], "4.8.0");
  EXPECT_EQ(record["date"], "2026-12-01T10:00:00Z");
  EXPECT_EQ(record["body"], "Faster search.");
  EXPECT_EQ(record["rawJson"]["version"], "4.8.0");
}

TEST_F(UpdaterServiceTest, DownloadAndInstallSendsProgressOnTheChannel) {
  auto record = offered_update();
  // onEvent carries the channel marker, so the download's events go to messages_.
  auto result = call("download_and_install", {{"rid", record["rid"]}, {"onEvent", {{"__orlentaChannel", 1}}}});
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(read_all(target_), installer_);

  std::lock_guard lock(mutex_);
  // The first message must be Started and the last Finished, every message between them must be
  // Progress, and their chunk lengths must add up to the installer size.
  ASSERT_GE(messages_.size(), 3u);
  EXPECT_EQ(messages_.front(), (json{{"event", "Started"}, {"data", {{"contentLength", installer_.size()}}}}));
  EXPECT_EQ(messages_.back(), (json{{"event", "Finished"}}));
  std::size_t received = 0;
  for (std::size_t i = 1; i + 1 < messages_.size(); ++i) {
    EXPECT_EQ(messages_[i]["event"], "Progress");
    received += messages_[i]["data"]["chunkLength"].get<std::size_t>();
  }
  EXPECT_EQ(received, installer_.size());
}

TEST_F(UpdaterServiceTest, DownloadThenInstallByHandles) {
  auto record = offered_update();
  // download answers with a bytes resource id and leaves the program alone; install needs that id
  // together with the update's.
  auto downloaded = call("download", {{"rid", record["rid"]}});
  ASSERT_TRUE(downloaded.ok) << downloaded.error;
  EXPECT_EQ(read_all(target_), "old program");
  auto installed = call("install", {{"updateRid", record["rid"]}, {"bytesRid", downloaded.value}});
  ASSERT_TRUE(installed.ok) << installed.error;
  EXPECT_EQ(read_all(target_), installer_);
}

TEST_F(UpdaterServiceTest, AClosedUpdateCanNoLongerBeInstalled) {
  auto record = offered_update();
  // Once its id is closed, the update is gone, and the call fails before the installer is ever
  // requested.
  ASSERT_TRUE(resources_.close(record["rid"].get<host::ResourceId>()));
  auto result = call("download_and_install", {{"rid", record["rid"]}});
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "No pending update has the id " + record["rid"].dump() + ".");
  EXPECT_EQ(server_.request_count(kInstallerPath), 0);
}

TEST_F(UpdaterServiceTest, FailuresAnswerWithTheirText) {
  auto record = offered_update();
  struct Case {
    const char* command;
    json args;
    std::string error;
  };
  // The last case passes the update's id as bytesRid, which shows that the two kinds of id cannot
  // stand in for each other.
  const Case cases[] = {
      {"check", {{"timeout", "soon"}}, "The argument timeout must be a number of milliseconds."},
      {"check", {{"headers", {{"X-Channel", "stable"}}}}, "The argument headers must be a list of name and value pairs."},
      {"download", {{"rid", "1"}}, "The argument rid must be a resource id."},
      {"download", {{"rid", record["rid"]}, {"onEvent", 5}}, "The argument onEvent must be a function."},
      {"install", {{"updateRid", record["rid"]}}, "The arguments updateRid and bytesRid must be resource ids."},
      {"install", {{"updateRid", record["rid"]}, {"bytesRid", record["rid"]}},
       "No downloaded update has the id " + record["rid"].dump() + "."},
  };
  for (const auto& c : cases) {
    auto result = call(c.command, c.args);
    EXPECT_FALSE(result.ok) << c.command << " " << c.args;
    EXPECT_EQ(result.error, c.error) << c.command << " " << c.args;
  }

  // A signature that does not verify: the service answers with the updater's sentence.
  publish("4.8.0", sign(generate_key_pair(), bytes_of(installer_), "c"));
  // The check still succeeds, because the signature is only verified when installing.
  auto other = call("check", {{"timeout", 5000}});
  ASSERT_TRUE(other.ok) << other.error;
  auto refused = call("download_and_install", {{"rid", other.value["rid"]}});
  EXPECT_FALSE(refused.ok);
  EXPECT_TRUE(refused.error.starts_with("The update is signed with key ")) << refused.error;
  EXPECT_EQ(read_all(target_), "old program");
}

TEST_F(UpdaterServiceTest, AHundredChecksRunOnOneWorker) {
  publish("4.7.1", "unused");
  std::mutex mutex;
  std::set<std::thread::id> threads;
  std::vector<std::future<CommandResult>> answers;
  for (int i = 0; i < 100; ++i) {
    auto answer = std::make_shared<std::promise<CommandResult>>();
    answers.push_back(answer->get_future());
    // Each callback records the thread it ran on; afterwards exactly one thread must have answered
    // all hundred checks, and it must not be the test's thread.
    service_->invoke(Call{"check", {{"timeout", 5000}}, {}}, [&, answer](CommandResult result) {
      {
        std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
      }
      answer->set_value(std::move(result));
    });
  }
  for (auto& answer : answers) EXPECT_TRUE(answer.get().ok);
  EXPECT_EQ(threads.size(), 1u);
  EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

TEST_F(UpdaterServiceTest, ShuttingDownAnswersEveryQueuedCallOnce) {
  auto record = offered_update();
  // The download gets no answer and stays running, so the ten checks queue up behind it.
  server_.set_route(kInstallerPath, {200, installer_, Route::Framing::silent});  // stalls until cancelled
  std::atomic<int> answered{0};
  service_->invoke(Call{"download_and_install", {{"rid", record["rid"]}}, {}},
                   [&](CommandResult result) { EXPECT_FALSE(result.ok); ++answered; });
  for (int i = 0; i < 10; ++i) {
    service_->invoke(Call{"check", {{"timeout", 5000}}, {}}, [&](CommandResult) { ++answered; });
  }
  // Destroying the service has to cancel the stalled download and answer all eleven calls before
  // reset returns, which is why the count is exact right after it.
  service_.reset();
  EXPECT_EQ(answered, 11);
  EXPECT_EQ(read_all(target_), "old program");
}

}  // namespace
}  // namespace orlenta::updater
