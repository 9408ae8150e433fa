// The generated application context: the compiled-in configuration, the content table opened over
// the embedded bytes and the permission check (serve() adds the security policy to HTML answers).
// Built once at start on the 8 MiB thread, then read-only for the life of the process on the UI
// thread.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "content/table/status.h"
#include "content/table/table.h"
#include "config/config.h"

namespace orlenta::host {

struct AppContext {
  content::Table table;
  const config::WindowConfig& window;
  bool (*is_command_permitted)(std::string_view command);
};

// Opens the table over `table_bytes` (which outlive the context) and checks that it holds the start
// document; the error says what is wrong with the table.
content::Result<AppContext> build_app_context(std::span<const std::byte> table_bytes);

}  // namespace orlenta::host
