// The application builder: the shell services in the order they are registered, then run() with
// the generated context, which creates the window `main`, serves the web view from the content
// table, wires the bridge to the services and runs the event loop on the calling (main) thread.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "host/app_context.h"
#include "host/services/opener_service.h"
#include "host/services/process_service.h"
#include "host/services/resource_table.h"
#include "host/services/service.h"

namespace orlenta::host {

enum class RunOutcome { closed, restart, exit };

class AppBuilder {
 public:
  // Default settings: the system's URL launcher, an empty resource table, no services.
  AppBuilder();
  ~AppBuilder();
  AppBuilder(const AppBuilder&) = delete;
  AppBuilder& operator=(const AppBuilder&) = delete;

  // What the services are built with; each lives as long as the builder.
  UrlLauncher& url_launcher() { return *url_launcher_; }
  ProcessControl& process_control();
  ResourceTable& resources() { return resources_; }

  void add_service(std::unique_ptr<Service> service);

  // Runs the window until it is closed or a service ends the program; the error text when the
  // application cannot start (no display, for instance).
  std::variant<RunOutcome, std::string> run(const AppContext& context);

 private:
  class Loop;

  std::unique_ptr<UrlLauncher> url_launcher_;
  std::unique_ptr<Loop> loop_;
  ResourceTable resources_;
  std::vector<std::unique_ptr<Service>> services_;
};

}  // namespace orlenta::host
