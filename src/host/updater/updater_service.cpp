/*
 * Exposes the Updater to the page as a service. Each command validates its arguments on the
 * calling thread and answers errors at once. It then posts the network or file work to one serial
 * worker. Results pass between calls through the resource table: check stores a PendingUpdate and
 * returns its rid, and a plain download stores a DownloadedInstaller and returns that rid. install
 * takes both ids. The stopping_ flag, set by the destructor, serves as the cancel check for every
 * request.
 */
#include "host/updater/updater_service.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "host/serial_worker.h"

namespace orlenta::host {
namespace {

using nlohmann::json;
using updater::DownloadEvent;
using updater::Update;
using updater::Updater;
using updater::VerifiedInstaller;

// Used when the page passes no timeout or passes null; it matches CheckOptions' own default.
constexpr std::chrono::milliseconds kDefaultTimeout{30'000};

// Wraps an offered Update so the table can hold it between check and download.
struct PendingUpdate final : Resource {
  explicit PendingUpdate(Update value) : update(std::move(value)) {}
  Update update;
};

// Holds the verified bytes from a plain download until install is called with their id.
struct DownloadedInstaller final : Resource {
  explicit DownloadedInstaller(VerifiedInstaller value) : installer(std::move(value)) {}
  VerifiedInstaller installer;
};

// A resource id argument, or nullopt when `value` is not one.
std::optional<ResourceId> resource_id(const json& value) {
  // Accepts only unsigned JSON integers that fit ResourceId. Negative numbers, floats, strings and
  // null, which stands for a missing argument, all give nullopt.
  if (!value.is_number_unsigned() || value.get<std::uint64_t>() > std::numeric_limits<ResourceId>::max()) {
    return std::nullopt;
  }
  return value.get<ResourceId>();
}

struct CheckArguments {
  updater::CheckOptions options;
  std::string error;  // set when the arguments are wrong
};

// Stops at the first bad argument with error set. options may then be partly filled and must not
// be used.
CheckArguments read_check_arguments(const json& args) {
  CheckArguments read;
  read.options.timeout = kDefaultTimeout;
  if (auto timeout = args.find("timeout"); timeout != args.end() && !timeout->is_null()) {
    // For example, -5 or 1.5 fails, while 0 is accepted.
    if (!timeout->is_number_integer() || timeout->get<std::int64_t>() < 0) {
      read.error = "The argument timeout must be a number of milliseconds.";
      return read;
    }
    // Large values are clamped to 2147483647 ms, about 24.8 days, rather than refused.
    read.options.timeout = std::chrono::milliseconds(
        std::min<std::int64_t>(timeout->get<std::int64_t>(), std::numeric_limits<std::int32_t>::max()));
  }
  if (auto headers = args.find("headers"); headers != args.end() && !headers->is_null()) {
    // Every element is checked before any header is copied, so one bad pair adds no headers at
    // all.
    bool pairs = headers->is_array() && std::all_of(headers->begin(), headers->end(), [](const json& pair) {
                   return pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string();
                 });
    if (!pairs) {
      read.error = "The argument headers must be a list of name and value pairs.";
      return read;
    }
    for (const auto& pair : *headers) {
      read.options.headers.push_back({pair[0].get<std::string>(), pair[1].get<std::string>()});
    }
  }
  return read;
}

// A missing date and an empty body become JSON null rather than empty text.
json update_record(ResourceId rid, const Update& update) {
  return {
      {"rid", rid},
      {"currentVersion", update.current_version},
      {"version", update.version},
      {"date", update.date ? json(*update.date) : json()},
      {"body", update.body.empty() ? json() : json(update.body)},
      {"rawJson", update.raw_json},
  };
}

class UpdaterService final : public Service {
 public:
  UpdaterService(Updater updater, ResourceTable& resources) : updater_(std::move(updater)), resources_(resources) {}

  // Running and queued requests see `stopping_` and end early; the worker, destroyed first,
  // answers them all before it joins.
  ~UpdaterService() override { stopping_ = true; }

  std::string_view name() const override { return kUpdaterServiceName; }
  bool has_command(std::string_view command) const override {
    return std::ranges::find(kUpdaterCommands, command) != kUpdaterCommands.end();
  }

  // Commands other than check and install go to download, which itself tells download from
  // download_and_install.
  void invoke(Call call, Respond respond) override {
    if (call.command == "check") return check(call, std::move(respond));
    if (call.command == "install") return install(call, std::move(respond));
    return download(call, std::move(respond));
  }

 private:
  // The channel the page passed as onEvent (absent: no progress), or an error when it is not one.
  static std::variant<std::optional<Channel>, std::string> event_channel(const Call& call) {
    auto argument = call.args.find("onEvent");
    // A missing or null onEvent means no progress channel; that is not an error.
    if (argument == call.args.end() || argument->is_null()) return std::optional<Channel>();
    auto channel = call.open_channel(*argument);
    if (!channel) return std::string("The argument onEvent must be a function.");
    return channel;
  }

  void check(const Call& call, Respond respond) {
    auto arguments = read_check_arguments(call.args);
    if (!arguments.error.empty()) return respond(CommandResult::failure(arguments.error));
    // The cancel check reads stopping_, so a check still running when the service is destroyed
    // ends early.
    arguments.options.cancelled = [this] { return stopping_.load(); };
    run([this, options = std::move(arguments.options), respond = std::move(respond)] {
      auto result = updater_.check(options);
      if (!result) return respond(CommandResult::failure(result.status().message()));
      if (!result->has_value()) return respond(CommandResult::success());
      // The update is kept in the table, and its rid is the handle later download calls must pass.
      auto update = std::make_shared<PendingUpdate>(std::move(**result));
      ResourceId rid = resources_.add(update);
      respond(CommandResult::success(update_record(rid, update->update)));
    });
  }

  // "download" and "download_and_install": the same streamed, verified download.
  void download(const Call& call, Respond respond) {
    // Arguments and the pending update are checked before anything is queued, so a bad rid is
    // answered without waiting for the worker.
    auto rid = resource_id(call.args.value("rid", json()));
    if (!rid) return respond(CommandResult::failure("The argument rid must be a resource id."));
    auto pending = resources_.get<PendingUpdate>(*rid);
    if (!pending) return respond(CommandResult::failure("No pending update has the id " + std::to_string(*rid) + "."));
    auto channel = event_channel(call);
    if (auto* error = std::get_if<std::string>(&channel)) return respond(CommandResult::failure(*error));
    bool and_install = call.command == "download_and_install";

    // pending and the channel are captured by value and live as long as the task, which is why
    // on_event can capture the channel by reference.
    run([this, pending, and_install, channel = std::get<std::optional<Channel>>(std::move(channel)),
         respond = std::move(respond)] {
      auto on_event = [&channel](const DownloadEvent& event) {
        // Without a channel, progress events are dropped but the download still runs.
        if (channel) (*channel)(updater::download_event_message(event));
      };
      auto cancelled = [this] { return stopping_.load(); };
      auto installer = updater_.download(pending->update, on_event, cancelled);
      if (!installer) return respond(CommandResult::failure(installer.status().message()));
      if (!and_install) {
        // A plain download keeps the installer in the table and answers with its rid, which
        // install later takes as bytesRid.
        ResourceId bytes_rid = resources_.add(std::make_shared<DownloadedInstaller>(std::move(installer).value()));
        return respond(CommandResult::success(bytes_rid));
      }
      // download_and_install installs straight from the local result and stores nothing in the
      // table.
      auto installed = updater_.install(*installer);
      if (!installed.is_ok()) return respond(CommandResult::failure(installed.message()));
      respond(CommandResult::success());
    });
  }

  void install(const Call& call, Respond respond) {
    auto update_rid = resource_id(call.args.value("updateRid", json()));
    auto bytes_rid = resource_id(call.args.value("bytesRid", json()));
    if (!update_rid || !bytes_rid) {
      return respond(CommandResult::failure("The arguments updateRid and bytesRid must be resource ids."));
    }
    // updateRid must still name a pending update, even though only the downloaded bytes are
    // installed.
    if (!resources_.get<PendingUpdate>(*update_rid)) {
      return respond(CommandResult::failure("No pending update has the id " + std::to_string(*update_rid) + "."));
    }
    auto downloaded = resources_.get<DownloadedInstaller>(*bytes_rid);
    if (!downloaded) {
      return respond(CommandResult::failure("No downloaded update has the id " + std::to_string(*bytes_rid) + "."));
    }
    run([this, downloaded, respond = std::move(respond)] {
      auto installed = updater_.install(downloaded->installer);
      if (!installed.is_ok()) return respond(CommandResult::failure(installed.message()));
      respond(CommandResult::success());
    });
  }

  // Network and file work never runs on the UI thread; one worker does it all, in call order.
  template <class Task>
  void run(Task task) {
    // Tasks run one at a time in posting order, so an install queued after a download waits for it
    // to finish.
    worker_.post(std::move(task));
  }

  const Updater updater_;
  ResourceTable& resources_;
  std::atomic<bool> stopping_{false};
  SerialWorker worker_;  // last: joined before the members its tasks use go away
};

}  // namespace

// Takes a ready Updater, so a caller can supply its own Updater instead of this program's.
std::unique_ptr<Service> make_updater_service(updater::Updater updater, ResourceTable& resources) {
  return std::make_unique<UpdaterService>(std::move(updater), resources);
}

// Builds this program's own updater from the configured settings and the running version.
std::unique_ptr<Service> make_updater_service(const UpdaterDependencies& dependencies) {
  return make_updater_service(Updater::for_this_program(dependencies.settings, dependencies.current_version),
                              dependencies.resources);
}

}  // namespace orlenta::host
