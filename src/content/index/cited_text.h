// The reviewed comparisons' cited text as search blocks: paragraphs are separated by a blank line,
// **…** is bold and *…* italic, and nothing else is markup (citation groups such as "[S3, S4]" are
// plain text). A block's `text` is the paragraph without the emphasis markers; its `markdown` shows
// exactly that text, every other ASCII punctuation mark escaped so a Markdown renderer reads none
// of it as markup.
#pragma once

#include <string_view>
#include <vector>

#include "content/index/search_document.h"

namespace orlenta::content::search {

std::vector<Block> cited_text_blocks(std::string_view cited);

}  // namespace orlenta::content::search
