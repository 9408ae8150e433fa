#include "host/application.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

#include "content/table/serve.h"
#include "host/app_icon.h"
#include "host/bridge/bridge_script.h"
#include "host/bridge/dispatcher.h"
#include "host/navigation_policy.h"
#include "host/services/app_service.h"
#include "host/services/outside_url.h"
#include "host/services/resources_service.h"
#include "host/shell.h"
#include "host/updater_service.h"

namespace orlenta::host {
namespace {

constexpr std::string_view kAppScheme = "orlenta";
constexpr std::string_view kAppHost = "app";

// Tasks for the UI thread from any thread. The services end before the shell does, so once the
// shell is detached nothing posts any more; a task posted then is dropped rather than reaching a
// destroyed shell.
class UiQueue {
 public:
  void attach(Shell* shell) {
    std::lock_guard lock(mutex_);
    shell_ = shell;
  }
  void post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    if (shell_ != nullptr) shell_->post(std::move(task));
  }

 private:
  std::mutex mutex_;
  Shell* shell_ = nullptr;
};

// A value that must be released on the UI thread (the shell's reply holds WebKit objects): when
// the last owner lets go, on whatever thread, the value moves into a task for the UI thread.
template <class T>
class ReleasedOnUi {
 public:
  ReleasedOnUi(std::shared_ptr<UiQueue> ui, T value)
      : ui_(std::move(ui)), value_(std::make_shared<T>(std::move(value))) {}
  ReleasedOnUi(const ReleasedOnUi&) = delete;
  ReleasedOnUi& operator=(const ReleasedOnUi&) = delete;
  ~ReleasedOnUi() {
    ui_->post([value = std::move(value_)] {});
  }
  T& operator*() { return *value_; }

 private:
  std::shared_ptr<UiQueue> ui_;
  std::shared_ptr<T> value_;
};

// Connects the shell to the content table, the bridge and the opener's rules.
class Application final : public ShellClient {
 public:
  Application(const AppContext& context, Dispatcher& dispatcher, UrlLauncher& launcher,
              std::shared_ptr<UiQueue> ui)
      : context_(context), dispatcher_(dispatcher), launcher_(launcher), ui_(std::move(ui)) {}

  void attach(Shell* shell) { shell_ = shell; }

  // Decoded: WebKit hands a custom scheme's bytes to the page as they are, with no content
  // decoding, so a stored Brotli stream cannot be passed through here.
  SchemeAnswer answer_request(std::string_view path) override {
    content::Response response = content::serve(context_.table, path, {.brotli = false, .cache = &decoded_});
    return {response.status, std::move(response.content_type), std::move(response.headers), response.body,
            std::move(response.body_owner)};
  }

  void on_message(std::string_view message, std::function<void(std::string)> reply) override {
    auto ui = ui_;
    Shell* shell = shell_;
    // The shell's reply is touched only on the UI thread, even when a service lets go of its answer
    // on a background task without calling it (the shell then fails the call).
    using ShellReply = std::function<void(std::string)>;
    auto held = std::make_shared<ReleasedOnUi<ShellReply>>(ui, std::move(reply));
    dispatcher_.dispatch(
        message,
        [ui, held](std::string text) {
          ui->post([held, text = std::move(text)] { (**held)(text); });
        },
        [ui, shell](std::string script) {
          ui->post([shell, script = std::move(script)] { shell->evaluate_script(script); });
        });
  }

  bool allow_navigation(std::string_view url, NavigationTarget target) override {
    switch (decide_navigation(url, shell_->app_origin(), target)) {
      case NavigationVerdict::allow:
        return true;
      case NavigationVerdict::open_outside:
        open_outside(std::string(url));
        return false;
      case NavigationVerdict::block:
        return false;
    }
    return false;
  }

 private:
  // The same rules as "plugin:opener|open_url": only http, https, mailto and tel leave the program.
  void open_outside(const std::string& url) {
    if (!is_openable_outside_url(url)) return;
    if (auto error = launcher_.launch(url)) std::fprintf(stderr, "orlenta: %s\n", error->c_str());
  }

  const AppContext& context_;
  Dispatcher& dispatcher_;
  UrlLauncher& launcher_;
  std::shared_ptr<UiQueue> ui_;
  Shell* shell_ = nullptr;
  content::DecodedCache decoded_{content::kDecodedCacheBytes};
};

}  // namespace

// Ends the event loop for the process service and remembers why.
class AppBuilder::Loop final : public ProcessControl {
 public:
  void request_restart() override { end(RunOutcome::restart); }
  void request_exit() override { end(RunOutcome::exit); }

  void start(Shell* shell) {
    shell_ = shell;
    outcome_ = RunOutcome::closed;
  }
  RunOutcome stop() {
    shell_ = nullptr;
    return outcome_;
  }

 private:
  void end(RunOutcome outcome) {
    if (shell_ == nullptr) return;
    outcome_ = outcome;
    // Quit after the current call's reply has been handed to the page.
    Shell* shell = shell_;
    shell->post([shell] { shell->quit(); });
  }

  Shell* shell_ = nullptr;
  RunOutcome outcome_ = RunOutcome::closed;
};

AppBuilder::AppBuilder() : url_launcher_(make_system_url_launcher()), loop_(std::make_unique<Loop>()) {}

AppBuilder::~AppBuilder() = default;

ProcessControl& AppBuilder::process_control() { return *loop_; }

void AppBuilder::add_service(std::unique_ptr<Service> service) { services_.push_back(std::move(service)); }

std::variant<RunOutcome, std::string> AppBuilder::run(const AppContext& context) {
  auto dispatcher = std::make_unique<Dispatcher>(context.is_command_permitted);
  dispatcher->add(make_app_service());
  dispatcher->add(make_resources_service(resources_));
  for (auto& service : services_) dispatcher->add(std::move(service));
  services_.clear();

  const bool self_update = std::ranges::any_of(
      dispatcher->services(), [](const auto& service) { return service->name() == kUpdaterServiceName; });
  std::vector<std::string> page_scripts{bridge_script(self_update)};
  for (const auto& service : dispatcher->services()) {
    for (auto& script : service->page_scripts()) page_scripts.push_back(std::move(script));
  }

  auto ui = std::make_shared<UiQueue>();
  Application application(context, *dispatcher, *url_launcher_, ui);
  const ShellSettings settings{context.window, config::kIdentifier, kAppScheme, kAppHost,
                               std::move(page_scripts), app_icon_png()};
  auto created = create_shell(settings, application);
  if (auto* error = std::get_if<std::string>(&created)) return std::move(*error);
  auto& shell = std::get<std::unique_ptr<Shell>>(created);

  application.attach(shell.get());
  ui->attach(shell.get());
  loop_->start(shell.get());
  shell->run(shell->app_origin() + "/" + std::string(context.window.url));
  const RunOutcome outcome = loop_->stop();
  // The services end first (the updater cancels and joins its worker), so their last answers are
  // queued for the UI thread; the shell then runs what is queued on this thread as it goes.
  // Tasks the shell's own drain posts are then released here, on the UI thread.
  dispatcher.reset();
  ui->attach(nullptr);
  shell.reset();
  return outcome;
}

}  // namespace orlenta::host
