/*
 * Checks how Markdown documents and cited text are split into search blocks. Each block holds its
 * plain text and a Markdown rendering.
 */
#include <gtest/gtest.h>

#include "content/index/cited_text.h"
#include "content/index/markdown_blocks.h"

namespace orlenta::content::search {
namespace {

struct Expected {
  std::string text;
  std::string markdown;
};

// An ASSERT here returns only from this helper, at a size mismatch or a block without markdown.
// The calling loop then goes on to the next case.
void expect_blocks(const std::vector<Block>& blocks, const std::vector<Expected>& expected, const char* name) {
  ASSERT_EQ(blocks.size(), expected.size()) << name;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_EQ(blocks[i].text, expected[i].text) << name << " block " << i;
    ASSERT_TRUE(blocks[i].markdown) << name << " block " << i;
    EXPECT_EQ(*blocks[i].markdown, expected[i].markdown) << name << " block " << i;
  }
}

TEST(MarkdownBlocks, OneBlockPerTopLevelBlockAndListItem) {
  struct Case {
    const char* name;
    std::string markdown;
    std::vector<Expected> blocks;
  };
  // The Markdown comes back rewritten: reference links are inlined, list text is padded to four
  // columns, and table delimiters become ---. Emphasis is kept, while the plain text drops all
  // markup.
  const Case cases[] = {
      {"comments, rules and empty blocks are left out",
       "<!-- saved 2026-11-07 -->\n# Agapē (ἀγάπη)\n\nLove is *patient*,\n**kind**.\n\n---\n\n<div></div>\n",
       {{"Agapē (ἀγάπη)", "# Agapē (ἀγάπη)"}, {"Love is patient,\nkind.", "Love is *patient*,\n**kind**."}}},
      {"list items keep their markers and numbers",
       "3. third\n4. fourth\n   line\n\n- [ ] task\n",
       {{"third", "3.  third"}, {"fourth\nline", "4.  fourth\n    line"}, {"task", "- [ ] task"}}},
      {"reference links become inline, images give their description",
       "See [the study][s] ![a scroll](x.png)\n\n[s]: https://example.com/s\n",
       {{"See the study a scroll", "See [the study](https://example.com/s) ![a scroll](x.png)"}}},
      {"a table is one block, each cell on its line",
       "| Greek | English |\n|---|---|\n| ἀγάπη | love |\n",
       {{"Greek\nEnglish\nἀγάπη\nlove", "| Greek | English |\n| --- | --- |\n| ἀγάπη | love |"}}},
      {"a footnote definition stands for its content", "Text[^1].\n\n[^1]: The note.\n",
       {{"Text[^1].", "Text[^1]."}, {"The note.", "The note."}}},
  };
  for (const Case& c : cases) expect_blocks(markdown_blocks(c.markdown), c.blocks, c.name);
}

TEST(CitedTextBlocks, ParagraphsWithEmphasisAndLiteralPunctuation) {
  struct Case {
    const char* name;
    std::string cited;
    std::vector<Expected> blocks;
  };
  // Cited text treats only bold and italic as markup. Each other punctuation mark in these cases
  // is backslash-escaped in the Markdown. Leading indentation stays in the text but is dropped
  // from the Markdown.
  const Case cases[] = {
      {"blank lines separate paragraphs", "First [S1].\n\n  \nSecond\nline [S2, C3].",
       {{"First [S1].", "First \\[S1\\]\\."}, {"Second\nline [S2, C3].", "Second\nline \\[S2\\, C3\\]\\."}}},
      {"bold and italic markers leave the text", "**Bold** and *italic* (sic)",
       {{"Bold and italic (sic)", "**Bold** and *italic* \\(sic\\)"}}},
      {"an unclosed marker is an asterisk", "5 * 3 = 15", {{"5 * 3 = 15", "5 \\* 3 \\= 15"}}},
      {"nothing else is markup", "# 1. <b>x</b> _y_ `z` https://a.b",
       {{"# 1. <b>x</b> _y_ `z` https://a.b",
         "\\# 1\\. \\<b\\>x\\<\\/b\\> \\_y\\_ \\`z\\` https\\:\\/\\/a\\.b"}}},
      {"indentation is not code", "    indented", {{"    indented", "indented"}}},
  };
  for (const Case& c : cases) expect_blocks(cited_text_blocks(c.cited), c.blocks, c.name);
}

}  // namespace
}  // namespace orlenta::content::search
