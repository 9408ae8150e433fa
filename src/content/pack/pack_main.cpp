// orlenta-pack CONTENT_DIR INTERFACE_DIR OUT_DIR [--built-content DIR] [--cache-dir DIR | --no-cache]
//              [--threads N]
#include <cstdio>
#include <exception>
#include <string_view>

#include "content/pack/packer.h"
#include "content/pack/tool_arguments.h"

// Exits with 2 on bad arguments, 1 on a pack failure or an escaped exception, and 0 on success
// after printing a one-line summary.
int main(int argc, char** argv) {
  constexpr std::string_view kBuiltContent = "--built-content";
  // Asks for three positional arguments, read below as positional[0] to [2], and lets
  // --built-content take a value.
  const auto arguments = orlenta::content::parse_tool_arguments(argc, argv, 3, std::span(&kBuiltContent, 1));
  if (!arguments) {
    std::fputs(
        "usage: orlenta-pack CONTENT_DIR INTERFACE_DIR OUT_DIR [--built-content DIR] "
        "[--cache-dir DIR | --no-cache] [--threads N]\n",
        stderr);
    return 2;
  }
  orlenta::content::PackOptions options{.content_dir = arguments->positional[0],
                                        .interface_dir = arguments->positional[1],
                                        .out_dir = arguments->positional[2],
                                        .cache_dir = arguments->cache_dir,
                                        .threads = arguments->threads};
  // built_content_dir stays nullopt when the option is absent.
  if (const auto built = arguments->values.find(std::string(kBuiltContent)); built != arguments->values.end()) {
    options.built_content_dir = built->second;
  }

  try {
    const auto report = orlenta::content::pack(options);
    if (!report.ok()) {
      std::fprintf(stderr, "orlenta-pack: %s\n", report.status().message().c_str());
      return 1;
    }
    // Sizes are decimal megabytes, bytes divided by 1e6. "compressed" counts blobs that were not
    // found in the cache.
    std::printf("orlenta-pack: %zu files (%.1f MB) in %.1f MB, %zu of %zu blobs compressed, %s\n",
                report->files, static_cast<double>(report->raw_bytes) / 1e6,
                static_cast<double>(report->table_bytes) / 1e6, report->compressed, report->blobs,
                report->table_written ? "table written" : "table unchanged");
  } catch (const std::exception& error) {
    // A fault outside the reported paths (memory, say): the outputs are written whole or not at all.
    std::fprintf(stderr, "orlenta-pack: %s\n", error.what());
    return 1;
  }
  return 0;
}
