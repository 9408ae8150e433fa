// The desktop program's entry point: the start-up steps in their order. No command-line option,
// configuration file or environment variable of its own is read.
#include <cstdio>
#include <optional>
#include <string>
#include <variant>

#include "content/table/embedded.h"
#include "host/app_context.h"
#include "host/application.h"
#include "host/restart.h"
#include "host/services/opener_service.h"
#include "host/services/process_service.h"
#include "host/stack_thread.h"
#include "host/updater/updater_service.h"
#include "config/config.h"

#ifndef ORLENTA_SELF_UPDATE
#define ORLENTA_SELF_UPDATE 1
#endif

namespace {

constexpr int kFailureStatus = 101;

// Off (CMake option ORLENTA_SELF_UPDATE) in the build that a package manager installs and updates:
// that program has no updater service, and the interface shows no update area.
constexpr bool kSelfUpdate = ORLENTA_SELF_UPDATE != 0;

int fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return kFailureStatus;
}

}  // namespace

int main(int, char** argv) {
  using namespace orlenta;

  // 1. The application builder with default settings.
  host::AppBuilder builder;

  // 2. The services, in this order; the opener with its click interception on. A build that its
  // package manager updates has no updater.
  builder.add_service(host::make_opener_service(builder.url_launcher(), {.intercept_clicks = true}));
  builder.add_service(host::make_process_service(builder.process_control()));
  if (kSelfUpdate) {
    builder.add_service(host::make_updater_service(
        {config::updater_settings(), config::kVersion, builder.resources()}));
  }

  // 3. and 4. The generated application context, built on its own 8 MiB thread.
  std::optional<content::Result<host::AppContext>> context;
  const bool ran = host::run_on_thread_with_stack(host::kContextStackBytes, [&] {
    context.emplace(host::build_app_context(content::embedded_table_bytes()));
  });
  if (!ran) return fail("unable to create thread with 8MiB stack");
  if (!context->ok()) {
    return fail("the generated application context failed during its creation: " + context->status().message());
  }

  // 5. The window `main` on the start document, until it is closed.
  auto outcome = builder.run(context->value());
  if (auto* error = std::get_if<std::string>(&outcome)) return fail("Unable to start Orlenta: " + *error);
  if (std::get<host::RunOutcome>(outcome) == host::RunOutcome::restart) {
    return fail("Unable to restart Orlenta: " + host::restart_program(argv));
  }
  return 0;
}
