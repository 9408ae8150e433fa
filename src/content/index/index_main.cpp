// orlenta-index CONTENT_DIR OUT_DIR [--cache-dir DIR | --no-cache] [--threads N]
// Builds the library search release of CONTENT_DIR into OUT_DIR/library/search/<release>/.
#include <cstdio>
#include <exception>
#include <string>

#include "content/index/search_release.h"
#include "content/pack/tool_arguments.h"

int main(int argc, char** argv) {
  using namespace orlenta::content::search;
  const auto arguments = orlenta::content::parse_tool_arguments(argc, argv, 2);
  if (!arguments) {
    std::fputs("usage: orlenta-index CONTENT_DIR OUT_DIR [--cache-dir DIR | --no-cache] [--threads N]\n", stderr);
    return 2;
  }
  const IndexOptions options{.content_dir = arguments->positional[0],
                             .out_dir = arguments->positional[1],
                             .cache_dir = arguments->cache_dir,
                             .threads = arguments->threads};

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
