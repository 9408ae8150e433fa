// The service "process": "restart" ends the program and starts the same executable again; "exit"
// ends it. The permission table lets the window call only "restart".
#pragma once

#include <memory>

#include "host/services/service.h"

namespace orlenta::host {

// Ends the event loop on behalf of the page. Implemented by the application, which owns the loop.
class ProcessControl {
 public:
  virtual ~ProcessControl() = default;
  virtual void request_restart() = 0;
  virtual void request_exit() = 0;
};

// `control` outlives the service.
std::unique_ptr<Service> make_process_service(ProcessControl& control);

}  // namespace orlenta::host
