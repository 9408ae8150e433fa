/*
 * Implements the "process" service. Every call is answered with success at once; then "restart"
 * asks the ProcessControl for a restart, and any other command asks it for an exit.
 */
#include "host/services/process_service.h"

namespace orlenta::host {
namespace {

class ProcessService final : public Service {
 public:
  explicit ProcessService(ProcessControl& control) : control_(control) {}

  std::string_view name() const override { return "process"; }
  bool has_command(std::string_view command) const override {
    return command == "restart" || command == "exit";
  }

  void invoke(Call call, Respond respond) override {
    // Answer first: the page's promise settles before the window goes away.
    respond(CommandResult::success());
    if (call.command == "restart") {
      control_.request_restart();
    } else {
      control_.request_exit();
    }
  }

 private:
  ProcessControl& control_;
};

}  // namespace

std::unique_ptr<Service> make_process_service(ProcessControl& control) {
  return std::make_unique<ProcessService>(control);
}

}  // namespace orlenta::host
