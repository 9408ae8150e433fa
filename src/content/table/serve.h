// Answers one request of the web view from the content table. This is the one serving function:
// the desktop scheme handler and orlenta-serve both call it. Paths are only ever looked up in the
// table; nothing on disk is reached whatever the path holds. Thread-safe (the table is immutable).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/table/table.h"

namespace orlenta::content {

struct Response {
  int status = 200;
  std::string content_type;
  std::vector<std::pair<std::string, std::string>> headers;  // extra headers, e.g. the CSP on HTML
  std::string body;
};

// Steps: drop query and fragment ("/" means "/index.html") and one trailing slash; look the path up, then the path with
// ".html", then path + "/index.html", then "/index.html"; answer the decompressed bytes with the
// content type of the file's kind; HTML answers carry the Content-Security-Policy header.
// A table without "/index.html" answers a miss with 404; a corrupt entry answers 500.
Response serve(const Table& table, std::string_view request_path);

}  // namespace orlenta::content
