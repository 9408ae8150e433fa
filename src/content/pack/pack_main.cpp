// orlenta-pack CONTENT_DIR INTERFACE_DIR OUT_DIR [--built-content DIR] [--cache-dir DIR | --no-cache]
//              [--threads N]
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <thread>

#include "content/pack/blob_cache.h"
#include "content/pack/packer.h"

namespace {

int usage() {
  std::fputs(
      "usage: orlenta-pack CONTENT_DIR INTERFACE_DIR OUT_DIR [--built-content DIR] "
      "[--cache-dir DIR | --no-cache] [--threads N]\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using orlenta::content::BlobCache;
  orlenta::content::PackOptions options;
  options.cache_dir = BlobCache::default_dir();
  options.threads = std::max(1u, std::thread::hardware_concurrency());
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--no-cache") {
      options.cache_dir.reset();
    } else if (arg == "--built-content" && i + 1 < argc) {
      options.built_content_dir = argv[++i];
    } else if (arg == "--cache-dir" && i + 1 < argc) {
      options.cache_dir = argv[++i];
    } else if (arg == "--threads" && i + 1 < argc) {
      const int threads = std::atoi(argv[++i]);
      if (threads < 1) return usage();
      options.threads = static_cast<unsigned>(threads);
    } else if (arg.starts_with("--")) {
      return usage();
    } else if (positional == 0) {
      options.content_dir = argv[i], ++positional;
    } else if (positional == 1) {
      options.interface_dir = argv[i], ++positional;
    } else if (positional == 2) {
      options.out_dir = argv[i], ++positional;
    } else {
      return usage();
    }
  }
  if (positional != 3) return usage();

  try {
    const auto report = orlenta::content::pack(options);
    if (!report.ok()) {
      std::fprintf(stderr, "orlenta-pack: %s\n", report.status().message().c_str());
      return 1;
    }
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
