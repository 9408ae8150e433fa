// Reading the index's sources from a content tree: each is a JSON file whose bytes are kept as an
// input of the release (its path below the tree and its SHA-256). A problem with a source is
// thrown as SourceError carrying the reason alone; parallel_for adds the file's path.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/pack/parallel.h"
#include "content/table/status.h"

namespace orlenta::content::search {

class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SourceInput {
  std::string path;        // below the content tree, no leading slash: "editorial/variants.json"
  std::string sha256_hex;  // of the file's bytes
};

struct JsonSource {
  nlohmann::json json;
  SourceInput input;
};

// Reads content_dir/relative: the file must be readable, valid UTF-8 and a JSON object.
JsonSource read_json_source(const std::filesystem::path& content_dir, const std::string& relative);

// read(i) for every i in [0, count) on `threads` workers, in index order. A failure of item i
// (SourceError or any other exception) stops the work and is returned as "<path_of(i)>: reason".
template <class T>
Result<std::vector<T>> read_each(std::size_t count, unsigned threads, const std::function<T(std::size_t)>& read,
                                 const std::function<std::string(std::size_t)>& path_of) {
  std::vector<T> items(count);
  const Status status = parallel_for(
      count, threads,
      [&](std::size_t i) {
        items[i] = read(i);
        return Status::ok();
      },
      path_of);
  if (!status.is_ok()) return Status::invalid_argument(status.message());
  return items;
}

// Names in a directory, sorted by bytes; a missing directory has none.
Result<std::vector<std::string>> directory_names(const std::filesystem::path& dir);

// Fields of a JSON object; each throws SourceError naming the field when it is missing or of
// another type.
const nlohmann::json& array_field(const nlohmann::json& object, std::string_view name);
const nlohmann::json& object_field(const nlohmann::json& object, std::string_view name);
const std::string& string_field(const nlohmann::json& object, std::string_view name);
std::int64_t integer_field(const nlohmann::json& object, std::string_view name);
// The field, or "" when it is missing or null; a value of another type throws.
std::string optional_string_field(const nlohmann::json& object, std::string_view name);
// Every element of an array field, each a string.
std::vector<std::string> string_array_field(const nlohmann::json& object, std::string_view name);

// Throws unless object[name] equals `expected` ("schemaVersion is 3, expected 1").
void expect_integer(const nlohmann::json& object, std::string_view name, std::int64_t expected);
void expect_string(const nlohmann::json& object, std::string_view name, std::string_view expected);

}  // namespace orlenta::content::search
