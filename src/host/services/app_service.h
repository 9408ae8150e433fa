// The core service "app": facts about the program itself.
#pragma once

#include <memory>

#include "host/services/service.h"

namespace orlenta::host {

// "version" answers the configured version text ("4.7.1").
std::unique_ptr<Service> make_app_service();

}  // namespace orlenta::host
