// Reading the seven collections from a content tree. Each family reader returns its documents in
// document order and the inputs it read; a collection whose release is not in the tree has no
// documents. A malformed source fails the whole read with its path and the reason.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/index/search_document.h"
#include "content/index/source_json.h"
#include "content/table/status.h"

namespace orlenta::content::search {

struct FamilySources {
  std::vector<SearchDocument> documents;
  std::vector<SourceInput> inputs;
};

// One document read from one source file.
struct DocumentSource {
  SearchDocument document;
  SourceInput input;
};

// The documents and inputs, in the order read.
FamilySources gather(std::vector<DocumentSource>&& read);

// Block 0 the title, then one plain block per paragraph.
std::vector<Block> title_and_paragraphs(const std::string& title, std::vector<std::string> paragraphs);

struct TreeSources {
  Collections collections;
  std::map<std::string, std::string> inputs;  // path below the tree -> SHA-256 hex
};

Result<TreeSources> read_collections(const std::filesystem::path& content_dir, unsigned threads);

// The family readers, one per source format.
Result<FamilySources> read_word_studies(const std::filesystem::path& content_dir, std::string_view key, unsigned threads);
Result<FamilySources> read_comparisons(const std::filesystem::path& content_dir);
Result<FamilySources> read_commentary(const std::filesystem::path& content_dir, std::string_view key, unsigned threads);
Result<FamilySources> read_encyclopedia(const std::filesystem::path& content_dir, std::string_view key, unsigned threads);

}  // namespace orlenta::content::search
