/*
 * Opens the table over the given bytes and accepts it only if it holds the start document, "/"
 * plus the main window's configured URL.
 */
#include "host/app_context.h"

#include <string>
#include <utility>

namespace orlenta::host {

content::Result<AppContext> build_app_context(std::span<const std::byte> table_bytes) {
  auto table = content::Table::open(table_bytes);
  if (!table) return table.status();
  const std::string start = "/" + std::string(config::kMainWindow.url);
  if (!table->find(start)) {
    return content::Status::not_found("the content table has no start document " + start);
  }
  return AppContext{std::move(table).value(), config::kMainWindow, &config::is_command_permitted};
}

}  // namespace orlenta::host
