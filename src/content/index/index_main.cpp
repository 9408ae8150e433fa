// orlenta-index CONTENT_DIR OUT_DIR [--cache-dir DIR | --no-cache] [--threads N]
// Builds the library search release of CONTENT_DIR into OUT_DIR/library/search/<release>/.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <thread>

#include "content/index/search_release.h"
#include "content/pack/blob_cache.h"

namespace {

int usage() {
  std::fputs("usage: orlenta-index CONTENT_DIR OUT_DIR [--cache-dir DIR | --no-cache] [--threads N]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orlenta::content::search;
  IndexOptions options;
  options.cache_dir = orlenta::content::BlobCache::default_dir();
  options.threads = std::max(1u, std::thread::hardware_concurrency());
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--no-cache") {
      options.cache_dir.reset();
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
      options.out_dir = argv[i], ++positional;
    } else {
      return usage();
    }
  }
  if (positional != 2) return usage();

  try {
    const auto report = build_search_release(options);
    if (!report.ok()) {
      std::fprintf(stderr, "orlenta-index: %s\n", report.status().message().c_str());
      return 1;
    }
    switch (report->outcome) {
      case IndexOutcome::kept_tree_release:
        std::printf("orlenta-index: the content tree holds %s; nothing built\n", std::string(kReleaseDir).c_str());
        break;
      case IndexOutcome::unchanged:
        std::printf("orlenta-index: %zu documents, %zu blocks; release unchanged\n", report->documents, report->blocks);
        break;
      case IndexOutcome::written:
        std::printf("orlenta-index: %zu documents, %zu blocks in %zu files, %zu compressed; release written\n",
                    report->documents, report->blocks, report->files, report->compressed);
        break;
    }
  } catch (const std::exception& error) {
    // A fault outside the reported paths (memory, say): the release is swapped in whole or not at all.
    std::fprintf(stderr, "orlenta-index: %s\n", error.what());
    return 1;
  }
  return 0;
}
