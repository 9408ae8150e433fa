/*
 * Builds the inverted index in three passes. A serial pass gives each document its first global
 * block number. A parallel pass then tokenizes each document on its own into term lists split by
 * bucket. A final parallel pass merges each bucket on its own worker by walking the documents in
 * order, so no two workers touch the same map and the result does not depend on the number of
 * threads.
 */
#include "content/index/inverted_index.h"

#include <unordered_map>

#include "content/index/tokenizer.h"
#include "content/pack/parallel.h"

namespace orlenta::content::search {
namespace {

// One document's terms, already split by bucket, with global block numbers.
using DocumentTerms = std::array<std::vector<std::pair<std::string, std::vector<Posting>>>, kBucketCount>;

// Blocks and tokens are visited in order, so each term's postings within a document are ascending.
// The unordered_map's order only affects the order of terms in a bucket's list, and the std::map
// merge removes that order.
DocumentTerms document_terms(const SearchDocument& document, std::uint32_t first_block) {
  std::unordered_map<std::string, std::vector<Posting>> terms;
  for (std::uint32_t b = 0; b < document.blocks.size(); ++b) {
    const std::vector<Token> tokens = tokenize(document.blocks[b].text);
    for (std::uint32_t position = 0; position < tokens.size(); ++position) {
      terms[tokens[position].value].push_back({first_block + b, position});
    }
  }
  DocumentTerms split;
  for (auto& [term, postings] : terms) {
    split[term_bucket(term)].emplace_back(term, std::move(postings));
  }
  return split;
}

}  // namespace

Result<InvertedIndex> build_inverted_index(const std::vector<SearchDocument>& documents, unsigned threads) {
  InvertedIndex index;
  // For documents with 2 and 3 blocks, first_block is 0 and 2, and blocks becomes
  // (0,0),(0,1),(1,0),(1,1),(1,2).
  std::vector<std::uint32_t> first_block(documents.size());
  for (std::uint32_t d = 0; d < documents.size(); ++d) {
    first_block[d] = static_cast<std::uint32_t>(index.blocks.size());
    for (std::uint32_t b = 0; b < documents[d].blocks.size(); ++b) index.blocks.emplace_back(d, b);
  }

  std::vector<DocumentTerms> terms(documents.size());
  const auto name_of = [&](std::size_t d) { return documents[d].id; };
  Status status = parallel_for(documents.size(), threads, [&](std::size_t d) {
    // Each worker writes only its own slot of terms, so no locking is needed.
    terms[d] = document_terms(documents[d], first_block[d]);
    return Status::ok();
  }, name_of);
  if (!status.is_ok()) return status;

  // Documents are appended in order, so every term's postings stay ascending.
  status = parallel_for(kBucketCount, threads, [&](std::size_t bucket) {
    for (DocumentTerms& document : terms) {
      for (auto& [term, postings] : document[bucket]) {
        // Each bucket's worker touches only that bucket's slot of every document and that bucket's
        // map.
        std::vector<Posting>& merged = index.buckets[bucket][term];
        merged.insert(merged.end(), postings.begin(), postings.end());
      }
      // Destroys the term lists just merged, so the copies held per document are released as the
      // merge goes on.
      document[bucket].clear();
    }
    return Status::ok();
  }, [](std::size_t bucket) { return "bucket " + std::to_string(bucket); });
  if (!status.is_ok()) return status;
  return index;
}

}  // namespace orlenta::content::search
