/*
 * Implements the "opener" service. invoke checks the call step by step, refusing a url that is not
 * text, any "with" argument, and addresses outside the openable schemes. It then hands the text to
 * the UrlLauncher and answers success or the launcher's error. page_scripts supplies the click
 * interception script unless the options turn it off.
 */
#include "host/services/opener_service.h"

#include "host/services/click_interception_script.h"
#include "host/services/outside_url.h"

namespace orlenta::host {
namespace {

class OpenerService final : public Service {
 public:
  OpenerService(UrlLauncher& launcher, OpenerOptions options) : launcher_(launcher), options_(options) {}

  std::string_view name() const override { return "opener"; }
  bool has_command(std::string_view command) const override { return command == "open_url"; }

  void invoke(Call call, Respond respond) override {
    // A missing url becomes JSON null, so it fails the text check just as a number would.
    const nlohmann::json url = call.args.value("url", nlohmann::json());
    if (!url.is_string()) {
      respond(CommandResult::failure("The argument url must be a text."));
      return;
    }
    // The page may not choose which program runs: only the system's default handler is used.
    if (const nlohmann::json with = call.args.value("with", nlohmann::json()); !with.is_null()) {
      respond(CommandResult::failure("Opening an address with a named program is not allowed."));
      return;
    }
    const auto& text = url.get_ref<const std::string&>();
    if (!is_openable_outside_url(text)) {
      respond(CommandResult::failure("Only http, https, mailto and tel addresses can be opened."));
      return;
    }
    // A returned error text goes to the page unchanged as the failure message.
    if (auto error = launcher_.launch(text)) {
      respond(CommandResult::failure(std::move(*error)));
      return;
    }
    respond(CommandResult::success());
  }

  std::vector<std::string> page_scripts() const override {
    if (!options_.intercept_clicks) return {};
    return {std::string(kClickInterceptionScript)};
  }

 private:
  UrlLauncher& launcher_;
  OpenerOptions options_;
};

}  // namespace

std::unique_ptr<Service> make_opener_service(UrlLauncher& launcher, OpenerOptions options) {
  return std::make_unique<OpenerService>(launcher, options);
}

}  // namespace orlenta::host
