/*
 * Reads every collection of a content tree. read_collections asks read_family for each key in
 * kCollectionKeys order and stores each family's documents in the matching slot. It also merges
 * every family's inputs into one map from path to hash.
 */
#include "content/index/collection_sources.h"

namespace orlenta::content::search {
namespace {

Result<FamilySources> read_family(const std::filesystem::path& content_dir, std::string_view key, unsigned threads) {
  // Any key not named here goes to the encyclopedia reader; the comparisons reader takes no thread
  // count.
  if (key == "greek" || key == "hebrew") return read_word_studies(content_dir, key, threads);
  if (key == "comparisons") return read_comparisons(content_dir);
  if (key == "lenski" || key == "kd") return read_commentary(content_dir, key, threads);
  return read_encyclopedia(content_dir, key, threads);
}

}  // namespace

FamilySources gather(std::vector<DocumentSource>&& read) {
  FamilySources sources;
  for (DocumentSource& item : read) {
    sources.documents.push_back(std::move(item.document));
    // The two vectors stay parallel: index i of each comes from the same source.
    sources.inputs.push_back(std::move(item.input));
  }
  return sources;
}

std::vector<Block> title_and_paragraphs(const std::string& title, std::vector<std::string> paragraphs) {
  // Every block, the title included, gets nullopt as its second field.
  std::vector<Block> blocks{{title, std::nullopt}};
  for (std::string& paragraph : paragraphs) blocks.push_back({std::move(paragraph), std::nullopt});
  return blocks;
}

Result<TreeSources> read_collections(const std::filesystem::path& content_dir, unsigned threads) {
  TreeSources tree;
  for (std::size_t c = 0; c < kCollectionCount; ++c) {
    Result<FamilySources> family = read_family(content_dir, kCollectionKeys[c], threads);
    // The first failing family ends the read, and the collections read before it are dropped.
    if (!family.ok()) return family.status();
    tree.collections[c] = std::move(family->documents);
    // emplace keeps the first hash recorded for a path; a later family reading the same path does
    // not replace it.
    for (SourceInput& input : family->inputs) tree.inputs.emplace(std::move(input.path), std::move(input.sha256_hex));
  }
  return tree;
}

}  // namespace orlenta::content::search
