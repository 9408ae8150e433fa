// The command line the content build tools share (orlenta-pack, orlenta-index): positional paths,
// --cache-dir DIR or --no-cache for the blob cache, --threads N, and options of the tool's own that
// take one value.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orlenta::content {

struct ToolArguments {
  std::vector<std::string> positional;
  std::optional<std::filesystem::path> cache_dir;  // BlobCache::default_dir() unless given
  unsigned threads;                                // the machine's cores unless given
  std::map<std::string, std::string> values;       // the tool's own options given, by name ("--name")
};

// nullopt when the arguments are not `positional_count` paths and known options.
std::optional<ToolArguments> parse_tool_arguments(int argc, char** argv, std::size_t positional_count,
                                                  std::span<const std::string_view> value_options = {});

}  // namespace orlenta::content
