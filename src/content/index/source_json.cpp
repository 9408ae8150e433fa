/*
 * Turns a source file into a checked JSON object and reads typed fields from it, reporting each
 * problem as a SourceError that carries the reason only. read_json_source reads the bytes, checks
 * UTF-8, parses, requires an object, and returns it with its path and the SHA-256 of the same
 * bytes that were parsed. The field readers share one lookup that throws for a missing key or a
 * wrong type, and the expect_ helpers build on them to pin schema values.
 */
#include "content/index/source_json.h"

#include <algorithm>
#include <system_error>

#include "content/pack/file_io.h"
#include "content/pack/sha256.h"
#include "content/pack/utf8.h"

namespace orlenta::content::search {
namespace fs = std::filesystem;
using nlohmann::json;

JsonSource read_json_source(const fs::path& content_dir, const std::string& relative) {
  const fs::path file = content_dir / relative;
  Result<std::string> bytes = read_file(file);
  if (!bytes.ok()) {
    // The reason alone: the caller names the file.
    const std::string& message = bytes.status().message();
    // When read_file's message begins with the file's own path, that prefix is cut, so
    // "/tree/a.json: reason" becomes "reason" and parallel_for's added path is not doubled.
    const std::string prefix = file.string() + ": ";
    throw SourceError(message.starts_with(prefix) ? message.substr(prefix.size()) : message);
  }
  // Checked before parsing, so tokenize's precondition of valid UTF-8 holds for every text taken
  // from a source.
  if (!is_valid_utf8(*bytes)) throw SourceError("not valid UTF-8");
  json parsed = json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) throw SourceError("not valid JSON");
  if (!parsed.is_object()) throw SourceError("not a JSON object");
  // The digest is of the raw bytes, so a change in whitespace alone still alters the input and
  // forces a rebuild.
  return {std::move(parsed), {relative, to_hex(sha256(std::as_bytes(std::span(*bytes))))}};
}

Result<std::vector<std::string>> directory_names(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that is missing, or whose existence cannot be checked, yields no names rather than an
  // error.
  if (!fs::exists(dir, error)) return names;
  // Files and folders are listed alike; sorting afterwards makes the order independent of the
  // filesystem's listing order.
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  if (error) return Status::io_error(dir.string() + ": " + error.message());
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

// The kind check is passed as a member-function pointer and the kind as text for the message, e.g.
// field "slug" is not a string.
const json& field(const json& object, std::string_view name, bool (json::*is_kind)() const noexcept,
                  const char* kind) {
  const auto it = object.find(name);
  if (it == object.end()) throw SourceError("missing field \"" + std::string(name) + "\"");
  if (!((*it).*is_kind)()) throw SourceError("field \"" + std::string(name) + "\" is not " + kind);
  return *it;
}

}  // namespace

const json& array_field(const json& object, std::string_view name) {
  return field(object, name, &json::is_array, "an array");
}

const json& object_field(const json& object, std::string_view name) {
  return field(object, name, &json::is_object, "an object");
}

const std::string& string_field(const json& object, std::string_view name) {
  // The reference points into `object` and stays valid only as long as that JSON value lives.
  return field(object, name, &json::is_string, "a string").get_ref<const std::string&>();
}

std::int64_t integer_field(const json& object, std::string_view name) {
  return field(object, name, &json::is_number_integer, "an integer").get<std::int64_t>();
}

std::string optional_string_field(const json& object, std::string_view name) {
  const auto it = object.find(name);
  // An explicit null is treated the same as a missing field.
  if (it == object.end() || it->is_null()) return {};
  if (!it->is_string()) throw SourceError("field \"" + std::string(name) + "\" is not a string");
  return it->get<std::string>();
}

std::vector<std::string> string_array_field(const json& object, std::string_view name) {
  std::vector<std::string> values;
  for (const json& element : array_field(object, name)) {
    // The whole field is rejected at the first element that is not a string.
    if (!element.is_string()) throw SourceError("field \"" + std::string(name) + "\" holds a value that is not a string");
    values.push_back(element.get<std::string>());
  }
  return values;
}

void expect_integer(const json& object, std::string_view name, std::int64_t expected) {
  const std::int64_t actual = integer_field(object, name);
  if (actual != expected) {
    throw SourceError(std::string(name) + " is " + std::to_string(actual) + ", expected " + std::to_string(expected));
  }
}

void expect_string(const json& object, std::string_view name, std::string_view expected) {
  const std::string& actual = string_field(object, name);
  // The message quotes both values, e.g. releaseId is "a", expected "b".
  if (actual != expected) {
    throw SourceError(std::string(name) + " is \"" + actual + "\", expected \"" + std::string(expected) + "\"");
  }
}

}  // namespace orlenta::content::search
