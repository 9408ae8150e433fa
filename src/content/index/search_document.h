// What the library search indexes: the seven collections in their fixed order, and a resource
// (document) as a title and its blocks of text, read from the content tree by the family readers.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orlenta::content::search {

inline constexpr std::string_view kReleaseId = "library-search-2026-11-08-v11";
// The release's folder below a content tree's root.
inline constexpr std::string_view kReleaseDir = "library/search/library-search-2026-11-08-v11";

// The order of loading and of the collection selector.
inline constexpr std::array<std::string_view, 7> kCollectionKeys{"greek", "hebrew", "comparisons", "lenski",
                                                                 "kd",    "isbe",   "lutheran"};
inline constexpr std::size_t kCollectionCount = kCollectionKeys.size();

struct Block {
  std::string text;                     // plain text; what the index and the excerpts read
  std::optional<std::string> markdown;  // the same block as Markdown (studies and comparisons)
};

struct SearchDocument {
  std::string id;  // "<collection>:<local id>"
  std::string title;
  std::string author;
  std::string release;
  std::string book;  // a book code, or empty
  std::string source_url;
  std::string shard;  // "text/<name>.bin"
  std::string notice;
  std::vector<Block> blocks;  // blocks[0] is the title
};

using Collections = std::array<std::vector<SearchDocument>, kCollectionCount>;

}  // namespace orlenta::content::search
