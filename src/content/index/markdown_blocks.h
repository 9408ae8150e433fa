// A word study's Markdown as search blocks: one per top-level block of the article, and one per item
// of a top-level list, each with its Markdown (re-rendered alone by cmark-gfm, so it reads the same
// when rendered apart: reference links become inline links, list items keep their markers and
// numbers) and its plain text. Raw HTML, thematic breaks and blocks without text are left out.
// GitHub-flavoured extensions: tables, strikethrough, autolinks, task lists, footnotes.
// Thread-safe (one parser per call).
#pragma once

#include <string_view>
#include <vector>

#include "content/index/search_document.h"

namespace orlenta::content::search {

std::vector<Block> markdown_blocks(std::string_view markdown);

}  // namespace orlenta::content::search
