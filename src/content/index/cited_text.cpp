/*
 * Turns cited text into search blocks. cited_text_blocks splits the input into lines, gathers
 * non-blank lines into paragraphs and hands each paragraph to convert. convert finds the emphasis
 * markers and passes everything else to append_literal, which writes each character to the plain
 * text and, escaped where needed, to the Markdown, so one Converted builds both strings side by
 * side.
 */
#include "content/index/cited_text.h"

#include <string>

namespace orlenta::content::search {
namespace {

bool is_ascii_punctuation(char c) {
  return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

bool is_blank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

struct Converted {
  std::string text;
  std::string markdown;
};

void append_literal(std::string_view run, Converted& out) {
  // Whether the next character starts a line is read from the Markdown so far, so it carries
  // across calls.
  bool line_start = out.markdown.empty() || out.markdown.back() == '\n';
  for (const char c : run) {
    out.text.push_back(c);
    // Indentation would turn a line into code.
    if (line_start && (c == ' ' || c == '\t')) continue;
    line_start = c == '\n';
    if (is_ascii_punctuation(c)) out.markdown.push_back('\\');
    out.markdown.push_back(c);
  }
}

// Bold first, then italic inside what is left; an unclosed marker is an ordinary asterisk.
void convert(std::string_view s, Converted& out) {
  std::size_t i = 0;
  while (i < s.size()) {
    if (s.compare(i, 2, "**") == 0) {
      const std::size_t close = s.find("**", i + 2);
      // The close must leave something between the markers, so "****" falls through. An unclosed
      // "**" writes one escaped asterisk and tries the second as an italic opener: "**a*" gives
      // the text "*a" and the markdown "\**a*".
      if (close != std::string_view::npos && close > i + 2) {
        out.markdown += "**";
        convert(s.substr(i + 2, close - i - 2), out);
        out.markdown += "**";
        i = close + 2;
        continue;
      }
    } else if (s[i] == '*') {
      const std::size_t close = s.find('*', i + 1);
      if (close != std::string_view::npos && close > i + 1) {
        out.markdown += "*";
        // Italic content goes in literally, so nothing nests inside italic, while bold recurses
        // and may hold italic.
        append_literal(s.substr(i + 1, close - i - 1), out);
        out.markdown += "*";
        i = close + 1;
        continue;
      }
    }
    append_literal(s.substr(i, 1), out);
    ++i;
  }
}

}  // namespace

std::vector<Block> cited_text_blocks(std::string_view cited) {
  std::vector<Block> blocks;
  std::string paragraph;
  auto flush = [&] {
    if (!paragraph.empty()) {
      Converted converted;
      convert(paragraph, converted);
      blocks.push_back({std::move(converted.text), std::move(converted.markdown)});
      paragraph.clear();
    }
  };
  std::size_t start = 0;
  // The <= runs one more round for the text after the last newline, even when that text is empty;
  // empty input yields no blocks.
  while (start <= cited.size()) {
    std::size_t end = cited.find('\n', start);
    if (end == std::string_view::npos) end = cited.size();
    std::string_view line = cited.substr(start, end - start);
    // CRLF lines lose the CR, and paragraph lines are joined with a bare '\n'.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (is_blank(line)) {
      flush();
    } else {
      if (!paragraph.empty()) paragraph.push_back('\n');
      paragraph += line;
    }
    start = end + 1;
  }
  flush();
  return blocks;
}

}  // namespace orlenta::content::search
