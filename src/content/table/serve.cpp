#include "content/table/serve.h"

#include <array>

#include "content/table/request_path.h"
#include "config/config.h"

namespace orlenta::content {
namespace {

constexpr char kStartDocument[] = "/index.html";

std::optional<EntryRef> find_with_fallbacks(const Table& table, std::string key) {
  // "/guide/" names the folder "/guide": its index.html, not "/guide//index.html".
  if (key.size() > 1 && key.ends_with('/')) key.pop_back();
  if (auto found = table.find(key)) return found;
  if (auto found = table.find(key + ".html")) return found;
  if (auto found = table.find(key + kStartDocument)) return found;
  return table.find(kStartDocument);
}

Response plain(int status, std::string body) {
  return Response{.status = status,
                  .content_type = "text/plain; charset=utf-8",
                  .headers = {},
                  .body = std::move(body)};
}

}  // namespace

Response serve(const Table& table, std::string_view request_path) {
  const std::string key = request_key(request_path);

  const std::optional<EntryRef> entry = find_with_fallbacks(table, key);
  if (!entry) return plain(404, "Not Found");

  Result<std::string> body = table.decode(*entry);
  if (!body.ok()) return plain(500, "Internal Server Error");

  Response response{.status = 200,
                    .content_type = std::string(content_type(entry->kind)),
                    .headers = {},
                    .body = std::move(body).value()};
  if (entry->kind == FileKind::html) {
    response.headers.emplace_back("Content-Security-Policy",
                                  std::string(config::kContentSecurityPolicy));
  }
  return response;
}

}  // namespace orlenta::content
