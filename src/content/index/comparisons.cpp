// The reviewed textual comparisons: the units of /editorial/variants.json, each a document whose
// blocks are the paragraphs of what the editions print and of the publisher's interpretation.
#include <set>

#include "content/index/addresses.h"
#include "content/index/bible_books.h"
#include "content/index/cited_text.h"
#include "content/index/collection_sources.h"

namespace orlenta::content::search {
namespace {

using nlohmann::json;

// Reads the one reviewed-variants file, when it exists, into one search document per unit. A unit
// must be approved, have a non-empty id and at least one range whose start and end are canonical
// references. Its blocks are the title, then the cited-text blocks of the significance fields
// sourceObservation and interpretation, in that order. read_comparisons runs the single read
// through read_each so that failures name the file, adds the unit's index to each unit error, and
// rejects duplicate ids.
constexpr std::string_view kVariantsFile = "editorial/variants.json";
constexpr std::string_view kRelease = "approved-variants";
constexpr std::string_view kNotice =
    "A reviewed Calvenor explanation of what seven named editions print; edition agreement is not manuscript "
    "evidence.";

// Throws SourceError for a range that is not an object, for an end that is not a canonical
// reference, or for an empty list, so every document has a first range to take its book from.
std::vector<ReferenceRange> unit_ranges(const json& unit) {
  std::vector<ReferenceRange> ranges;
  for (const json& range : array_field(unit, "ranges")) {
    if (!range.is_object()) throw SourceError("a range is not an object");
    ReferenceRange parsed{string_field(range, "start"), string_field(range, "end")};
    for (const std::string& reference : {parsed.start, parsed.end}) {
      if (!is_canonical_reference(reference)) throw SourceError("\"" + reference + "\" is not a reference of a known book");
    }
    ranges.push_back(std::move(parsed));
  }
  if (ranges.empty()) throw SourceError("no ranges");
  return ranges;
}

SearchDocument unit_document(const json& unit) {
  const std::string& id = string_field(unit, "id");
  if (id.empty()) throw SourceError("a unit has an empty id");
  expect_string(unit, "status", "approved");
  const std::vector<ReferenceRange> ranges = unit_ranges(unit);
  const std::string byline = optional_string_field(unit, "byline");
  // Only the presentation "publisher-note" opens the notes panel; any other value, or none, opens
  // compare.
  const std::string panel = optional_string_field(unit, "presentation") == "publisher-note" ? "notes" : "compare";
  // A non-empty byline replaces the author field. The book is the first range's start up to its
  // first '.', or the whole start when it has no '.'.
  SearchDocument document{
      .id = "comparisons:" + id,
      .title = string_field(unit, "title"),
      .author = byline.empty() ? string_field(unit, "author") : byline,
      .release = std::string(kRelease),
      .book = ranges.front().start.substr(0, ranges.front().start.find('.')),
      .source_url = reader_address(ranges, "BSB") + "&panel=" + panel + "&unit=" + uri_component_encode(id),
      .shard = "text/comparisons.bin",
      .notice = std::string(kNotice),
      .blocks = {},
  };
  // The title block has no Markdown; only the cited-text blocks can carry it.
  document.blocks.push_back({document.title, std::nullopt});
  const json& significance = object_field(unit, "significance");
  for (const std::string_view part : {"sourceObservation", "interpretation"}) {
    for (Block& block : cited_text_blocks(string_field(significance, part))) document.blocks.push_back(std::move(block));
  }
  return document;
}

}  // namespace

Result<FamilySources> read_comparisons(const std::filesystem::path& content_dir) {
  FamilySources sources;
  // A missing variants file is not an error: the family is simply empty.
  if (!std::filesystem::exists(content_dir / kVariantsFile)) return sources;
  // One item on one thread, so the file is read through the same error-naming path as the other
  // families.
  Result<std::vector<FamilySources>> read = read_each<FamilySources>(
      1, 1,
      [&](std::size_t) {
        JsonSource source = read_json_source(content_dir, std::string(kVariantsFile));
        expect_integer(source.json, "schemaVersion", 1);
        FamilySources units;
        std::set<std::string> ids;
        const json& list = array_field(source.json, "units");
        for (std::size_t i = 0; i < list.size(); ++i) {
          SearchDocument document;
          try {
            if (!list[i].is_object()) throw SourceError("not an object");
            document = unit_document(list[i]);
          } catch (const SourceError& error) {
            // Rethrown with the unit's index so the message points at the failing entry, e.g.
            // "unit 4: no ranges".
            throw SourceError("unit " + std::to_string(i) + ": " + error.what());
          }
          if (!ids.insert(document.id).second) {
            // The message drops the "comparisons:" prefix to show the id as it is written in the
            // file.
            throw SourceError("duplicate unit id \"" + document.id.substr(document.id.find(':') + 1) + "\"");
          }
          units.documents.push_back(std::move(document));
        }
        // The file's input is recorded only once, after every unit has passed.
        units.inputs.push_back(std::move(source.input));
        return units;
      },
      [&](std::size_t) { return (content_dir / kVariantsFile).string(); });
  if (!read.ok()) return read.status();
  // front() is the only result, since exactly one item was read.
  return std::move(read->front());
}

}  // namespace orlenta::content::search
