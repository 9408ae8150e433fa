/*
 * Resolves one request against the content table: the path becomes a key, the key is tried with
 * fallbacks, and the entry is answered as its stored Brotli stream or as decoded bytes shared
 * through an optional cache. Misses and undecodable entries become plain-text answers whose bodies
 * are string literals, so they need no owner.
 */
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
  // Every miss ends on the start document, so only a table without "/index.html" answers 404.
  return table.find(kStartDocument);
}

Response plain(int status, std::string_view static_text) {
  return Response{.status = status,
                  .content_type = "text/plain; charset=utf-8",
                  .headers = {},
                  .body = static_text,
                  .body_owner = nullptr};
}

// The entry's decompressed bytes, from the cache when it holds them; null on a corrupt entry.
DecodedCache::Value decoded(const Table& table, const EntryRef& entry, DecodedCache* cache) {
  // The blob's address tells entries of one table apart, which is why a cache serves a single
  // table.
  const void* key = entry.blob.data();
  if (cache != nullptr) {
    if (DecodedCache::Value kept = cache->find(key)) return kept;
  }
  Result<std::string> body = table.decode(entry);
  if (!body.ok()) return nullptr;
  auto value = std::make_shared<const std::string>(std::move(body).value());
  return cache != nullptr ? cache->insert(key, std::move(value)) : value;
}

}  // namespace

Response serve(const Table& table, std::string_view request_path, const ServeOptions& options) {
  const std::string key = request_key(request_path);

  const std::optional<EntryRef> entry = find_with_fallbacks(table, key);
  if (!entry) return plain(404, "Not Found");

  Response response{.status = 200,
                    .content_type = std::string(content_type(entry->kind)),
                    .headers = {},
                    .body = {},
                    .body_owner = nullptr};
  if (options.brotli) {
    // The body views the table's own bytes, so no owner is needed.
    response.body = {reinterpret_cast<const char*>(entry->blob.data()), entry->blob.size()};
    response.headers.emplace_back("Content-Encoding", "br");
  } else {
    DecodedCache::Value bytes = decoded(table, *entry, options.cache);
    if (!bytes) return plain(500, "Internal Server Error");
    // body views the shared string; moving the pointer into body_owner keeps that string alive as
    // long as the response.
    response.body = *bytes;
    response.body_owner = std::move(bytes);
  }
  if (entry->kind == FileKind::html) {
    response.headers.emplace_back("Content-Security-Policy",
                                  std::string(config::kContentSecurityPolicy));
  }
  return response;
}

}  // namespace orlenta::content
