/*
 * Implements the "resources" service with one command, "close". It validates the page's rid and
 * releases that entry from the shared ResourceTable, failing with a message that names the id when
 * no entry has it.
 */
#include "host/services/resources_service.h"

#include <limits>
#include <string>

namespace orlenta::host {
namespace {

class ResourcesService final : public Service {
 public:
  explicit ResourcesService(ResourceTable& resources) : resources_(resources) {}

  std::string_view name() const override { return "resources"; }
  bool has_command(std::string_view command) const override { return command == "close"; }

  void invoke(Call call, Respond respond) override {
    const nlohmann::json rid = call.args.value("rid", nlohmann::json());
    // The range is checked in 64 bits before narrowing, since 4294967296 would otherwise wrap to 0
    // in the 32-bit ResourceId. Negative and fractional numbers fail is_number_unsigned.
    if (!rid.is_number_unsigned() || rid.get<std::uint64_t>() > std::numeric_limits<ResourceId>::max()) {
      respond(CommandResult::failure("The argument rid must be a resource id."));
      return;
    }
    const auto id = rid.get<ResourceId>();
    if (!resources_.close(id)) {
      respond(CommandResult::failure("No resource has the id " + std::to_string(id) + "."));
      return;
    }
    respond(CommandResult::success());
  }

 private:
  ResourceTable& resources_;
};

}  // namespace

std::unique_ptr<Service> make_resources_service(ResourceTable& resources) {
  return std::make_unique<ResourcesService>(resources);
}

}  // namespace orlenta::host
