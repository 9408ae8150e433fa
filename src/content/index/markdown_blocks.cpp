/*
 * Parses a Markdown article with cmark-gfm and turns each top-level block, or each item of a
 * top-level list, into a Block that holds its visible text and its Markdown rendered alone. The
 * deleters tie each cmark allocation to a unique_ptr, so it is released on every exit, including
 * thrown errors. parse builds a fresh parser for each call, plain_text walks a node's subtree for
 * the words, and render writes a node back out as CommonMark. add_block joins the two and drops
 * nodes without visible text.
 */
#include "content/index/markdown_blocks.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace orlenta::content::search {
namespace {

struct ParserDeleter {
  void operator()(cmark_parser* parser) const { cmark_parser_free(parser); }
};
struct NodeDeleter {
  void operator()(cmark_node* node) const { cmark_node_free(node); }
};
struct IterDeleter {
  void operator()(cmark_iter* iter) const { cmark_iter_free(iter); }
};
// Strings rendered by cmark are released with std::free.
struct CharsDeleter {
  void operator()(char* chars) const { std::free(chars); }
};

constexpr const char* kExtensions[] = {"table", "strikethrough", "autolink", "tasklist"};

cmark_node* parse(std::string_view markdown) {
  // The registry of core extensions is filled once per process, and not thread-safely by itself.
  static std::once_flag registered;
  std::call_once(registered, cmark_gfm_core_extensions_ensure_registered);
  std::unique_ptr<cmark_parser, ParserDeleter> parser(cmark_parser_new(CMARK_OPT_DEFAULT | CMARK_OPT_FOOTNOTES));
  // A parser that cannot be created is treated as out of memory.
  if (!parser) throw std::bad_alloc();
  for (const char* name : kExtensions) {
    cmark_syntax_extension* extension = cmark_find_syntax_extension(name);
    // A missing extension, or an attach call that returns 0, throws instead of parsing with fewer
    // features.
    if (extension == nullptr || cmark_parser_attach_syntax_extension(parser.get(), extension) == 0) {
      throw std::runtime_error(std::string("cmark-gfm: no extension ") + name);
    }
  }
  cmark_parser_feed(parser.get(), markdown.data(), markdown.size());
  // The caller owns the returned document root and must free it.
  return cmark_parser_finish(parser.get());
}

bool is_block(cmark_node* node) {
  // The type's category bits tell block nodes apart from inline nodes.
  return (cmark_node_get_type(node) & CMARK_NODE_TYPE_MASK) == CMARK_NODE_TYPE_BLOCK;
}

void new_line(std::string& text) {
  // Never adds a newline at the start or after one already there, so nested blocks are separated
  // by exactly one newline.
  if (!text.empty() && text.back() != '\n') text.push_back('\n');
}

// The words a reader sees: text, code, image descriptions; a line break for a break and before
// every nested block. Raw HTML is not shown.
std::string plain_text(cmark_node* root) {
  std::string text;
  std::unique_ptr<cmark_iter, IterDeleter> iter(cmark_iter_new(root));
  for (cmark_event_type event; (event = cmark_iter_next(iter.get())) != CMARK_EVENT_DONE;) {
    // Only enter events are handled, so each nested block adds its newline before its content and
    // nothing after it.
    if (event != CMARK_EVENT_ENTER) continue;
    cmark_node* node = cmark_iter_get_node(iter.get());
    switch (cmark_node_get_type(node)) {
      case CMARK_NODE_TEXT:
      case CMARK_NODE_CODE:
        text += cmark_node_get_literal(node);
        break;
      case CMARK_NODE_CODE_BLOCK: {
        new_line(text);
        std::string code = cmark_node_get_literal(node);
        while (!code.empty() && code.back() == '\n') code.pop_back();
        text += code;
        break;
      }
      case CMARK_NODE_FOOTNOTE_REFERENCE:
        // A footnote reference keeps its marker, so "[^2]" stays visible in the text.
        text += std::string("[^") + cmark_node_get_literal(node) + "]";
        break;
      case CMARK_NODE_SOFTBREAK:
      case CMARK_NODE_LINEBREAK:
        text.push_back('\n');
        break;
      default:
        // Other inline nodes, inline HTML among them, add nothing of their own. Other blocks, an
        // HTML block among them, add only a separating newline. The root is skipped so the text
        // does not open with a break.
        if (node != root && is_block(node)) new_line(text);
        break;
    }
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

std::string render(cmark_node* node) {
  // A null render result is treated as empty Markdown.
  std::unique_ptr<char, CharsDeleter> rendered(cmark_render_commonmark(node, CMARK_OPT_DEFAULT, 0));
  std::string markdown = rendered ? rendered.get() : "";
  while (!markdown.empty() && markdown.back() == '\n') markdown.pop_back();
  return markdown;
}

// Only spaces, tabs and newlines count as blank.
bool has_words(const std::string& text) { return text.find_first_not_of(" \t\n") != std::string::npos; }

void add_block(cmark_node* node, std::vector<Block>& blocks) {
  std::string text = plain_text(node);
  if (!has_words(text)) return;
  std::string markdown;
  // Each child of the definition is rendered on its own, and the children are joined by a blank
  // line.
  if (cmark_node_get_type(node) == CMARK_NODE_FOOTNOTE_DEFINITION) {
    // A definition alone has no reference to hang on; its content stands for it.
    for (cmark_node* child = cmark_node_first_child(node); child; child = cmark_node_next(child)) {
      if (!markdown.empty()) markdown += "\n\n";
      markdown += render(child);
    }
  } else {
    markdown = render(node);
  }
  blocks.push_back({std::move(text), std::move(markdown)});
}

}  // namespace

std::vector<Block> markdown_blocks(std::string_view markdown) {
  std::unique_ptr<cmark_node, NodeDeleter> document(parse(markdown));
  // A null document from the parser is treated as out of memory.
  if (!document) throw std::bad_alloc();
  std::vector<Block> blocks;
  for (cmark_node* node = cmark_node_first_child(document.get()); node; node = cmark_node_next(node)) {
    switch (cmark_node_get_type(node)) {
      case CMARK_NODE_HTML_BLOCK:
      case CMARK_NODE_THEMATIC_BREAK:
        break;
      case CMARK_NODE_LIST:
        // Each item of a top-level list becomes its own block; lists nested deeper stay inside
        // their item's block.
        for (cmark_node* item = cmark_node_first_child(node); item; item = cmark_node_next(item)) {
          add_block(item, blocks);
        }
        break;
      default:
        add_block(node, blocks);
        break;
    }
  }
  return blocks;
}

}  // namespace orlenta::content::search
