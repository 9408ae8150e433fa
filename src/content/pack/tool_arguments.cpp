/*
 * Parses the command line shared by the tools into positional arguments, cache settings, a thread
 * count and tool-specific single-value options. Any unknown "--" argument, a --threads value below
 * 1, or a wrong number of positional arguments makes the whole parse return nullopt. Later options
 * override earlier ones, so "--no-cache --cache-dir D" ends up with D.
 */
#include "content/pack/tool_arguments.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "content/pack/blob_cache.h"

namespace orlenta::content {

std::optional<ToolArguments> parse_tool_arguments(int argc, char** argv, std::size_t positional_count,
                                                  std::span<const std::string_view> value_options) {
  ToolArguments arguments{.positional = {},
                          .cache_dir = BlobCache::default_dir(),
                          .threads = std::max(1u, std::thread::hardware_concurrency()),
                          .values = {}};
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option that needs a value but comes last falls through to the "--" branch below and is
    // rejected.
    const bool has_value = i + 1 < argc;
    if (arg == "--no-cache") {
      arguments.cache_dir.reset();
    } else if (arg == "--cache-dir" && has_value) {
      arguments.cache_dir = argv[++i];
    } else if (arg == "--threads" && has_value) {
      // Non-numeric text parses as 0 through atoi and is then rejected.
      const int threads = std::atoi(argv[++i]);
      if (threads < 1) return std::nullopt;
      arguments.threads = static_cast<unsigned>(threads);
    } else if (std::find(value_options.begin(), value_options.end(), arg) != value_options.end() && has_value) {
      arguments.values[std::string(arg)] = argv[++i];
    } else if (arg.starts_with("--")) {
      return std::nullopt;
    } else {
      arguments.positional.emplace_back(arg);
    }
  }
  if (arguments.positional.size() != positional_count) return std::nullopt;
  return arguments;
}

}  // namespace orlenta::content
