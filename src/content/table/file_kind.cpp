/*
 * Maps a file path to a FileKind by its extension and maps a kind to the Content-Type served with
 * it. kind_from_path takes the text after the last slash and the last dot, lower-cases it, and
 * looks it up in a fixed table. content_type switches over every enumerator.
 */
#include "content/table/file_kind.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace orlenta::content {
namespace {

struct KindRow {
  std::string_view extension;
  FileKind kind;
};

// Several extensions map to one kind (htm and html, mjs and js, jpeg and jpg). Unlisted extensions
// fall back to FileKind::other.
constexpr std::array kByExtension{
    KindRow{"html", FileKind::html}, KindRow{"htm", FileKind::html},  KindRow{"js", FileKind::js},
    KindRow{"mjs", FileKind::js},    KindRow{"css", FileKind::css},   KindRow{"json", FileKind::json},
    KindRow{"png", FileKind::png},   KindRow{"jpg", FileKind::jpg},   KindRow{"jpeg", FileKind::jpg},
    KindRow{"txt", FileKind::txt},   KindRow{"bin", FileKind::bin},   KindRow{"woff2", FileKind::woff2},
    KindRow{"md", FileKind::md},     KindRow{"svg", FileKind::svg},   KindRow{"ico", FileKind::ico},
    KindRow{"woff", FileKind::woff}, KindRow{"ttf", FileKind::ttf},   KindRow{"webp", FileKind::webp},
    KindRow{"map", FileKind::map},
};

}  // namespace

FileKind kind_from_path(std::string_view path) {
  const auto slash = path.rfind('/');
  // Only the final path component counts, so a dot in a directory name is never taken as an
  // extension.
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  // No dot, a trailing dot, or an extension longer than 7 characters gives other. For example,
  // ".htaccess" has 8 characters after the dot, so it is other.
  if (dot == std::string_view::npos || dot + 1 == name.size() || name.size() - dot > 8) {
    return FileKind::other;
  }
  // Characters pass through unsigned char, as std::tolower requires, so "app.JS" matches "js".
  std::string extension(name.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Linear scan of the 19 rows; the first match wins.
  for (const KindRow& row : kByExtension) {
    if (row.extension == extension) return row.kind;
  }
  return FileKind::other;
}

std::string_view content_type(FileKind kind) {
  switch (kind) {
    case FileKind::html: return "text/html; charset=utf-8";
    case FileKind::js: return "text/javascript; charset=utf-8";
    case FileKind::css: return "text/css; charset=utf-8";
    case FileKind::json: return "application/json";
    case FileKind::png: return "image/png";
    case FileKind::jpg: return "image/jpeg";
    case FileKind::txt: return "text/plain; charset=utf-8";
    case FileKind::bin: return "application/octet-stream";
    case FileKind::woff2: return "font/woff2";
    case FileKind::md: return "text/markdown; charset=utf-8";
    case FileKind::svg: return "image/svg+xml";
    case FileKind::ico: return "image/x-icon";
    case FileKind::woff: return "font/woff";
    case FileKind::ttf: return "font/ttf";
    case FileKind::webp: return "image/webp";
    // Source maps are served as JSON.
    case FileKind::map: return "application/json";
    case FileKind::other: return "application/octet-stream";
  }
  // Reached only for a value that matches no enumerator, such as a kind byte out of range.
  return "application/octet-stream";
}

}  // namespace orlenta::content
