/*
 * Serves the single command "version" of the "app" service, answering it with the configured
 * version text as a JSON string and ignoring any arguments.
 */
#include "host/services/app_service.h"

#include <string>

#include "config/config.h"

namespace orlenta::host {
namespace {

class AppService final : public Service {
 public:
  std::string_view name() const override { return "app"; }
  bool has_command(std::string_view command) const override { return command == "version"; }
  // Answers before invoke returns.
  void invoke(Call, Respond respond) override {
    respond(CommandResult::success(std::string(config::kVersion)));
  }
};

}  // namespace

std::unique_ptr<Service> make_app_service() { return std::make_unique<AppService>(); }

}  // namespace orlenta::host
