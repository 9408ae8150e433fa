// Answers one request of the web view from the content table. This is the one serving function:
// the desktop scheme handler and orlenta-serve both call it. Paths are only ever looked up in the
// table; nothing on disk is reached whatever the path holds. Thread-safe (the table is immutable
// and the cache locks itself).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/table/decoded_cache.h"
#include "content/table/table.h"

namespace orlenta::content {

struct Response {
  int status = 200;
  std::string content_type;
  std::vector<std::pair<std::string, std::string>> headers;  // extra headers, e.g. the CSP on HTML
  // The bytes to send. They lie in the table itself or in a static text (body_owner empty: they
  // live as long as the table), or in a decoded entry that body_owner keeps alive.
  std::string_view body;
  std::shared_ptr<const void> body_owner;
};

struct ServeOptions {
  // The client decodes Content-Encoding "br": the stored stream is answered as it is.
  bool brotli = false;
  // Decoded entries kept between requests; one cache per table.
  DecodedCache* cache = nullptr;
};

// Steps: drop query and fragment ("/" means "/index.html") and one trailing slash; look the path up, then the path with
// ".html", then path + "/index.html", then "/index.html"; answer the file's bytes with the content
// type of its kind: the stored Brotli stream with Content-Encoding "br" where the client takes it,
// else the decompressed bytes. HTML answers carry the Content-Security-Policy header.
// A table without "/index.html" answers a miss with 404; a corrupt entry answers 500.
Response serve(const Table& table, std::string_view request_path, const ServeOptions& options = {});

}  // namespace orlenta::content
