/*
 * Checks the tokenizer's folded token values and their start and end offsets, counted in UTF-16
 * code units. It also checks that term_bucket hashes by code point, and that a shared JSON case
 * table agrees with this tokenizer. Setting ORLENTA_WRITE_TOKENIZER_CASES makes the last test
 * rewrite the table from this tokenizer's output instead of comparing.
 */
#include "content/index/tokenizer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

#include "content/index/term_bucket.h"
#include "../test_tree.h"

namespace orlenta::content::search {
namespace {

using nlohmann::json;

// One tokenizer case: a label for failures, the input text and the exact token list expected.
struct Case {
  const char* name;
  std::string text;
  std::vector<Token> tokens;
};

TEST(Tokenizer, RunsValuesAndUtf16Offsets) {
  // In "𝔄x a😀b", 𝔄 takes two UTF-16 units, so 𝔄x spans 0-3 and a spans 4-5. The emoji, units 5-7,
  // is not a letter, so b spans 7-8.
  const Case cases[] = {
      {"case and accents fold", "Forgiveness, FORGIVENESS forgívéness",
       {{"forgiveness", 0, 11}, {"forgiveness", 13, 24}, {"forgiveness", 25, 36}}},
      {"Greek accents and breathings", "ἀγάπη ἈΓΆΠΗ", {{"αγαπη", 0, 5}, {"αγαπη", 6, 11}}},
      {"capital sigma ending a token becomes final sigma", "ΛΟΓΟΣ ΣΑΡΞ Σ", {{"λογος", 0, 5}, {"σαρξ", 6, 10}, {"σ", 11, 12}}},
      {"Hebrew points and cantillation go, maqaf splits", "בְּרֵאשִׁ֖ית עַל־פְּנֵי",
       {{"בראשית", 0, 12}, {"על", 13, 16}, {"פני", 17, 23}}},
      {"supplementary letters count two units", "𝔄x a😀b", {{"𝔄x", 0, 3}, {"a", 4, 5}, {"b", 7, 8}}},
      {"a decomposed accent stays in its token", "cafe\u0301 e\u0301", {{"cafe", 0, 5}, {"e", 6, 8}}},
      {"a mark cannot start a token", "\u0301abc", {{"abc", 1, 4}}},
      {"hyphen, apostrophe and colon split", "well-known don't 1:1", {{"well", 0, 4}, {"known", 5, 10}, {"don", 11, 14}, {"t", 15, 16}, {"1", 17, 18}, {"1", 19, 20}}},
      {"dotted capital I loses its dot", "İsaac", {{"isaac", 0, 5}}},
      {"numbers of every kind are tokens", "2nd ½", {{"2nd", 0, 3}, {"½", 4, 5}}},
      {"no letters, no tokens", " —… ", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(tokenize(c.text), c.tokens) << c.name;
}

TEST(TermBucket, FnvOverCodePointsModulo32) {
  const std::pair<std::string, std::uint32_t> cases[] = {
      {"", 5}, {"a", 12}, {"forgiveness", 30}, {"αγαπη", 1}, {"ברא", 4},
      {"𝔄x", 17},  // one code point, not two surrogates
  };
  // An empty term still gets a bucket; every result must fall in 0-31.
  for (const auto& [value, bucket] : cases) EXPECT_EQ(term_bucket(value), bucket) << value;
}

// tokenizer-cases.json is the table the interface's tokenizer is checked against: its tokens must
// be this tokenizer's. ORLENTA_WRITE_TOKENIZER_CASES=1 rewrites them from the texts.
TEST(Tokenizer, SharedCaseTableHoldsThisTokenizersTokens) {
  // ORLENTA_TOKENIZER_CASES is a path given at build time; a missing file makes json::parse throw
  // and fails the test.
  std::ifstream in(ORLENTA_TOKENIZER_CASES);
  json table = json::parse(in);
  ASSERT_TRUE(table.is_array());
  ASSERT_GE(table.size(), 10u);
  for (json& entry : table) {
    json tokens = json::array();
    for (const Token& token : tokenize(entry.at("text").get<std::string>())) {
      tokens.push_back({{"value", token.value}, {"start", token.start}, {"end", token.end}});
    }
    // In write mode nothing is compared, so the test passes whatever the table held.
    if (std::getenv("ORLENTA_WRITE_TOKENIZER_CASES") != nullptr) {
      entry["tokens"] = tokens;
    } else {
      EXPECT_EQ(entry.at("tokens"), tokens) << entry.at("text");
    }
  }
  if (std::getenv("ORLENTA_WRITE_TOKENIZER_CASES") != nullptr) {
    // Written with one-space indent and a trailing newline, so a rewrite with unchanged tokens
    // leaves the file's bytes as before.
    testing::write_file(ORLENTA_TOKENIZER_CASES, table.dump(1) + "\n");
  }
}

}  // namespace
}  // namespace orlenta::content::search
