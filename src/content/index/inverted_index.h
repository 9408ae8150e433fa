// A collection's inverted index: every block numbered globally (documents in order, blocks in
// order), and for each term its postings (global block, token position), split into the 32 term
// buckets. The same documents give the same index whatever the number of threads.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/index/posting_list.h"
#include "content/index/search_document.h"
#include "content/index/term_bucket.h"
#include "content/table/status.h"

namespace orlenta::content::search {

struct InvertedIndex {
  // Global block number -> (document number, block number within the document).
  std::vector<std::pair<std::uint32_t, std::uint32_t>> blocks;
  // Bucket -> term -> postings in ascending order.
  std::array<std::map<std::string, std::vector<Posting>>, kBucketCount> buckets;
};

// Fails only when the tokenizer or memory does, naming the document.
Result<InvertedIndex> build_inverted_index(const std::vector<SearchDocument>& documents, unsigned threads);

}  // namespace orlenta::content::search
