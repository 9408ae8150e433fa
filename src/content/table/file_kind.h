// The kinds of packaged files, chosen by extension when the table is packed, and the content type
// each is served with.
#pragma once

#include <cstdint>
#include <string_view>

namespace orlenta::content {

enum class FileKind : std::uint8_t {
  other = 0,
  html = 1,
  js = 2,
  css = 3,
  json = 4,
  png = 5,
  jpg = 6,
  txt = 7,
  bin = 8,
  woff2 = 9,
  md = 10,
  svg = 11,
  ico = 12,
  woff = 13,
  ttf = 14,
  webp = 15,
  map = 16,
};

// Kind by the path's extension (case-insensitive); FileKind::other when unknown.
FileKind kind_from_path(std::string_view path);

// The Content-Type header value; text types carry "; charset=utf-8".
std::string_view content_type(FileKind kind);

}  // namespace orlenta::content
