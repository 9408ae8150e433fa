// libFuzzer target: request_key and serve() over a small valid table, the input being the
// request path exactly as the web view or a browser would send it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/pack/brotli_encode.h"
#include "content/table/request_path.h"
#include "content/table/serve.h"
#include "content/pack/sha256.h"
#include "content/table/table.h"
#include "content/pack/table_writer.h"

namespace {

using namespace orlenta::content;

constexpr std::string_view kStart = "<!doctype html><p>start</p>";

std::string make_table() {
  const std::vector<std::pair<std::string, std::string>> files = {
      {"/index.html", std::string(kStart)},
      {"/guide/index.html", "<p>guide</p>"},
      {"/about/sources.html", "<p>sources</p>"},
      {"/corpus/r-v1/JHN/1.json", "{\"chapter\":1}"},
      {"/assets/index.js", "export {};"},
  };
  std::vector<TableEntry> entries;
  std::vector<std::string> blobs;
  for (const auto& [path, bytes] : files) {
    const auto raw = std::as_bytes(std::span(bytes));
    const FileKind kind = kind_from_path(path);
    entries.push_back({path, kind, static_cast<std::uint32_t>(bytes.size()), sha256(raw),
                       static_cast<std::uint32_t>(blobs.size())});
    blobs.push_back(brotli_encode(raw, brotli_params_for(kind, bytes.size())));
  }
  return write_table(entries, blobs);
}

const Table& table() {
  static const std::string bytes = make_table();
  static const Table opened = *Table::open(std::as_bytes(std::span(bytes)));
  return opened;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view path(reinterpret_cast<const char*>(data), size);
  const std::string key = request_key(path);
  if (key.empty() || key.front() != '/' || key == "/") __builtin_trap();

  // The start document is the last fallback: every path is answered, and only from the table.
  const Response response = serve(table(), path);
  if (response.status != 200 || response.content_type.empty()) __builtin_trap();

  // Through the cache and as the stored stream, the same file answers.
  static DecodedCache cache(1024);
  const Response cached = serve(table(), path, {.brotli = false, .cache = &cache});
  const Response stored = serve(table(), path, {.brotli = true, .cache = nullptr});
  if (cached.body != response.body || stored.content_type != response.content_type) __builtin_trap();
  if (cache.size_bytes() > cache.capacity_bytes()) __builtin_trap();
  return 0;
}
