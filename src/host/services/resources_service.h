// The core service "resources": "close" with `rid` releases a handle that another service gave the
// page (a declined update, for instance).
#pragma once

#include <memory>

#include "host/services/resource_table.h"
#include "host/services/service.h"

namespace orlenta::host {

// `resources` outlives the service.
std::unique_ptr<Service> make_resources_service(ResourceTable& resources);

}  // namespace orlenta::host
