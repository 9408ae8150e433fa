/*
 * An updater service that claims the updater's name and every command in kUpdaterCommands, yet
 * answers each call at once with a failure carrying kUpdatesUnavailable;
 * make_unavailable_updater_service returns a fresh instance.
 */
#include <algorithm>

#include "host/updater_service.h"

namespace orlenta::host {
namespace {

class UnavailableUpdaterService final : public Service {
 public:
  std::string_view name() const override { return kUpdaterServiceName; }
  bool has_command(std::string_view command) const override {
    return std::ranges::find(kUpdaterCommands, command) != kUpdaterCommands.end();
  }
  void invoke(Call, Respond respond) override {
    respond(CommandResult::failure(std::string(kUpdatesUnavailable)));
  }
};

}  // namespace

std::unique_ptr<Service> make_unavailable_updater_service() {
  return std::make_unique<UnavailableUpdaterService>();
}

}  // namespace orlenta::host
