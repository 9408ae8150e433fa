/*
 * Tests how the Dispatcher handles raw IPC text: it validates the message, checks the command
 * against config::is_command_permitted, routes the call to a registered service and answers
 * exactly once through the reply callback. The fixture registers the app, resources, opener and
 * process services over recording fakes. A test can therefore check both the JSON reply and
 * whether a side effect such as launching a URL or requesting a restart happened. Scripts that
 * services push into the page are collected separately in scripts_.
 */
#include "host/bridge/dispatcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/services/app_service.h"
#include "host/services/opener_service.h"
#include "host/services/process_service.h"
#include "host/services/resources_service.h"
#include "config/config.h"

namespace orlenta::host {
namespace {

using nlohmann::json;

// Records each URL instead of opening it, so tests can show that refused URLs never reach the
// launcher.
class RecordingLauncher final : public UrlLauncher {
 public:
  std::optional<std::string> launch(const std::string& url) override {
    launched.push_back(url);
    return std::nullopt;
  }
  std::vector<std::string> launched;
};

// Counts restart and exit requests so tests can show that a refused command had no effect.
class RecordingProcess final : public ProcessControl {
 public:
  void request_restart() override { ++restarts; }
  void request_exit() override { ++exits; }
  int restarts = 0;
  int exits = 0;
};

// An empty Resource subtype, used only to put a handle into the ResourceTable for the close test.
struct Pending final : Resource {};

// Sends every message it is given on the channel passed as "onEvent".
class ChannelEcho final : public Service {
 public:
  std::string_view name() const override { return "updater"; }
  bool has_command(std::string_view command) const override { return command == "download_and_install"; }
  void invoke(Call call, Respond respond) override {
    // When onEvent is not a channel marker, open_channel gives nothing; the last test relies on
    // this to get "no channel" for a plain string, a string id or an object with an extra key.
    const auto channel = call.open_channel(call.args.value("onEvent", json()));
    if (!channel) {
      respond(CommandResult::failure("no channel"));
      return;
    }
    (*channel)(json{{"event", "Started"}, {"data", {{"contentLength", 10}}}});
    respond(CommandResult::success());
  }
};

// Claims every command under the app name and then throws from json::at on the missing key, so the
// dispatcher's handling of a throwing service can be observed.
class Faulty final : public Service {
 public:
  std::string_view name() const override { return "app"; }
  bool has_command(std::string_view) const override { return true; }
  void invoke(Call call, Respond) override { (void)call.args.at("missing"); }
};

// Answers, then faults, then answers again from its stored Respond.
class AnswersThenThrows final : public Service {
 public:
  std::string_view name() const override { return "app"; }
  bool has_command(std::string_view) const override { return true; }
  // Keeps a copy of respond so the test can call it again after dispatch has returned, and then
  // checks that neither the throw nor the late call adds a second reply.
  void invoke(Call, Respond respond) override {
    kept = respond;
    respond(CommandResult::success("first"));
    throw std::runtime_error("after answering");
  }
  Respond kept;
};

class DispatcherTest : public ::testing::Test {
 protected:
  DispatcherTest() : dispatcher_(&config::is_command_permitted) {
    dispatcher_.add(make_app_service());
    dispatcher_.add(make_resources_service(resources_));
    dispatcher_.add(make_opener_service(launcher_, {}));
    dispatcher_.add(make_process_service(process_));
  }

  // The reply to one raw message, parsed.
  json send(const std::string& message) {
    std::vector<std::string> replies;
    // The first callback receives replies and the second receives scripts meant for the page; send
    // expects exactly one reply per message and returns null JSON when there is none.
    dispatcher_.dispatch(message, [&](std::string reply) { replies.push_back(std::move(reply)); },
                         [&](std::string script) { scripts_.push_back(std::move(script)); });
    EXPECT_EQ(replies.size(), 1u) << message;
    return replies.empty() ? json() : json::parse(replies.front());
  }

  json call(const std::string& command, const json& args = json::object()) {
    return send(json{{"id", 7}, {"command", command}, {"args", args}}.dump());
  }

  ResourceTable resources_;
  RecordingLauncher launcher_;
  RecordingProcess process_;
  Dispatcher dispatcher_;
  std::vector<std::string> scripts_;
};

TEST_F(DispatcherTest, VersionAnswersTheConfiguredVersionById) {
  EXPECT_EQ(call("plugin:app|version"), (json{{"id", 7}, {"ok", true}, {"result", "4.7.1"}}));
}

TEST_F(DispatcherTest, CommandsOutsideThePermissionTableAreRefusedAndDoNothing) {
  // Each name is either outside the permission table or malformed (an empty plugin or command
  // part, a missing prefix, an extra segment, an empty string). The url and path arguments would
  // cause real effects if any of these ran, and the counters below show that none did.
  for (const char* command : {"plugin:process|exit", "plugin:opener|open_path", "plugin:opener|reveal_item_in_dir",
                              "plugin:shell|execute", "plugin:app|", "plugin:|version", "process|restart",
                              "plugin:process|restart|x", ""}) {
    const json reply = call(command, {{"url", "https://example.org/"}, {"path", "/etc/passwd"}});
    EXPECT_EQ(reply["id"], 7) << command;
    EXPECT_EQ(reply["ok"], false) << command;
    EXPECT_EQ(reply["error"], std::string(command) + " is not allowed.");
  }
  EXPECT_EQ(process_.exits, 0);
  EXPECT_EQ(process_.restarts, 0);
  EXPECT_TRUE(launcher_.launched.empty());
}

TEST_F(DispatcherTest, PermittedCommandWithoutAServiceIsAnError) {
  // window|title passes the permission check, but no registered service handles it, so the error
  // text differs from the refusal text.
  const json reply = call("plugin:window|title");
  EXPECT_EQ(reply["ok"], false);
  EXPECT_EQ(reply["error"], "plugin:window|title is not available.");
}

TEST_F(DispatcherTest, MalformedMessagesAreAnsweredWithAnError) {
  struct Case {
    const char* message;
    json id;
    const char* error;
  };
  // The cases pin the order of checks: JSON object first, then id (a non-negative integer, not a
  // string), then command (a string), then args (an object). Once a valid id has been read it is
  // echoed in the reply; before that the reply carries a null id.
  const Case cases[] = {
      {"not json", nullptr, "The IPC message is not a JSON object."},
      {"[1,2]", nullptr, "The IPC message is not a JSON object."},
      {R"({"command":"plugin:app|version"})", nullptr, "The IPC message has no call id."},
      {R"({"id":-1,"command":"plugin:app|version"})", nullptr, "The IPC message has no call id."},
      {R"({"id":"1","command":"plugin:app|version"})", nullptr, "The IPC message has no call id."},
      {R"({"id":3})", 3, "The IPC message names no command."},
      {R"({"id":3,"command":["plugin:app|version"]})", 3, "The IPC message names no command."},
      {R"({"id":3,"command":"plugin:app|version","args":[]})", 3, "The IPC arguments are not an object."},
  };
  for (const Case& c : cases) {
    const json reply = send(c.message);
    EXPECT_EQ(reply, (json{{"id", c.id}, {"ok", false}, {"error", c.error}})) << c.message;
  }
}

TEST_F(DispatcherTest, ArgumentsMayBeLeftOut) {
  // A message with no args key is accepted and answered like one with empty args.
  EXPECT_EQ(send(R"({"id":1,"command":"plugin:app|version"})")["result"], "4.7.1");
}

TEST_F(DispatcherTest, OpenUrlHandsOnlyOutsideSchemesToTheBrowser) {
  // Scheme matching ignores letter case, as the upper-case HTTPS entry shows; all five accepted
  // URLs reach the launcher.
  for (const char* url : {"https://example.org/a?b=c", "http://example.org/", "mailto:a@example.org", "tel:+123",
                          "HTTPS://EXAMPLE.ORG/"}) {
    EXPECT_EQ(call("plugin:opener|open_url", {{"url", url}})["ok"], true) << url;
  }
  EXPECT_EQ(launcher_.launched.size(), 5u);
  launcher_.launched.clear();

  // The refused inputs include local and script schemes, a relative path, the app's own origin, a
  // leading space, an embedded space or newline, and a scheme with nothing after it.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "data:text/html,x", "/library",
                          "orlenta://app/index.html", " https://example.org/", "https://exa mple.org/",
                          "https://example.org/\n", "https:"}) {
    const json reply = call("plugin:opener|open_url", {{"url", url}});
    EXPECT_EQ(reply["ok"], false) << url;
    EXPECT_EQ(reply["error"], "Only http, https, mailto and tel addresses can be opened.") << url;
  }
  // A url that is not a string and a url that is missing give the same type error, and a with
  // argument is refused even when the URL itself is allowed.
  EXPECT_EQ(call("plugin:opener|open_url", {{"url", 5}})["error"], "The argument url must be a text.");
  EXPECT_EQ(call("plugin:opener|open_url")["error"], "The argument url must be a text.");
  EXPECT_EQ(call("plugin:opener|open_url", {{"url", "https://example.org/"}, {"with", "sh"}})["error"],
            "Opening an address with a named program is not allowed.");
  EXPECT_TRUE(launcher_.launched.empty());
}

TEST_F(DispatcherTest, RestartAnswersAndAsksTheLoopToRestart) {
  EXPECT_EQ(call("plugin:process|restart")["ok"], true);
  EXPECT_EQ(process_.restarts, 1);
  EXPECT_EQ(process_.exits, 0);
}

TEST_F(DispatcherTest, CloseReleasesAHandleOnce) {
  // Closing removes the entry, so a second close of the same id reports it as unknown.
  const ResourceId rid = resources_.add(std::make_shared<Pending>());
  EXPECT_EQ(call("plugin:resources|close", {{"rid", rid}})["ok"], true);
  EXPECT_EQ(resources_.get<Pending>(rid), nullptr);
  EXPECT_EQ(call("plugin:resources|close", {{"rid", rid}})["error"],
            "No resource has the id " + std::to_string(rid) + ".");
  // A string, a negative number, a fraction, a value above the 32-bit range and null are all
  // rejected as the wrong type before any lookup.
  for (const json& bad : {json("1"), json(-1), json(1.5), json(4294967296ULL), json()}) {
    EXPECT_EQ(call("plugin:resources|close", {{"rid", bad}})["error"], "The argument rid must be a resource id.")
        << bad.dump();
  }
}

TEST_F(DispatcherTest, AFaultingServiceFailsOnlyThatCall) {
  // This dispatcher holds only Faulty, so the exception must come back as one failure reply
  // prefixed with the command name instead of escaping dispatch.
  Dispatcher dispatcher(&config::is_command_permitted);
  dispatcher.add(std::make_unique<Faulty>());
  std::vector<std::string> replies;
  dispatcher.dispatch(R"({"id":2,"command":"plugin:app|version"})",
                      [&](std::string reply) { replies.push_back(std::move(reply)); }, [](std::string) {});
  ASSERT_EQ(replies.size(), 1u);
  const json reply = json::parse(replies[0]);
  EXPECT_EQ(reply["ok"], false);
  EXPECT_TRUE(reply["error"].get<std::string>().starts_with("plugin:app|version failed: ")) << reply.dump();
}

TEST_F(DispatcherTest, ACallIsAnsweredExactlyOnceWhateverTheServiceDoes) {
  Dispatcher dispatcher(&config::is_command_permitted);
  auto service = std::make_unique<AnswersThenThrows>();
  AnswersThenThrows& answering = *service;
  dispatcher.add(std::move(service));
  std::vector<std::string> replies;
  dispatcher.dispatch(R"({"id":4,"command":"plugin:app|version"})",
                      [&](std::string reply) { replies.push_back(std::move(reply)); }, [](std::string) {});
  // The kept responder is called after dispatch has returned; only the first answer, sent before
  // the throw, may appear.
  answering.kept(CommandResult::success("again"));
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(json::parse(replies[0])["result"], "first") << replies[0];
}

TEST_F(DispatcherTest, ChannelArgumentsDeliverMessagesIntoThePage) {
  dispatcher_.add(std::make_unique<ChannelEcho>());
  // A channel argument is an object holding only the marker key and a numeric id, and the event is
  // delivered as a script that calls the page's channel global with that id.
  EXPECT_EQ(call("plugin:updater|download_and_install", {{"onEvent", {{"__orlentaChannel", 3}}}})["ok"], true);
  ASSERT_EQ(scripts_.size(), 1u);
  // Keys appear in sorted order because nlohmann::json's default object type is an ordered map.
  EXPECT_EQ(scripts_[0], R"(window.__ORLENTA_HOST_CHANNEL__(3,{"data":{"contentLength":10},"event":"Started"});)");

  for (const json& not_channel : {json("x"), json{{"__orlentaChannel", "3"}}, json{{"__orlentaChannel", 3}, {"b", 1}}}) {
    EXPECT_EQ(call("plugin:updater|download_and_install", {{"onEvent", not_channel}})["error"], "no channel");
  }
}

}  // namespace
}  // namespace orlenta::host
