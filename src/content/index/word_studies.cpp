// The Greek and Hebrew word studies: qv/<release>/index.json lists the articles in order, and each
// articles/<slug>.json holds the Markdown that becomes the document's blocks.
#include <set>

#include "content/index/addresses.h"
#include "content/index/collection_sources.h"
#include "content/index/markdown_blocks.h"

namespace orlenta::content::search {
namespace {

using nlohmann::json;

struct StudyRelease {
  std::string_view key;
  std::string_view release;
  std::string_view view;  // the library view that shows one study
  std::string_view notice;
};

// Each word-study collection has one entry; a key outside this list throws std::invalid_argument
// in study_release, outside read_each, so it leaves read_word_studies as an exception rather than
// a returned status.
constexpr StudyRelease kStudyReleases[] = {
    {"greek", "qv-studies-2026-11-07-v9", "articles",
     "An authored Calvenor word study of a Greek word; commentary, distinct from Scripture and dictionary data."},
    {"hebrew", "hebrew-studies-2026-11-07-v5", "hebrew",
     "An authored Calvenor word study of a Hebrew word; commentary, distinct from Scripture and OSHB analysis."},
};
constexpr int kStudySchemaVersion = 2;

const StudyRelease& study_release(std::string_view key) {
  for (const StudyRelease& release : kStudyReleases) {
    if (release.key == key) return release;
  }
  throw std::invalid_argument("not a word-study collection: " + std::string(key));
}

// Slugs name files: letters, digits, '-', '_' and '.', never a leading dot.
bool is_file_stem(const std::string& slug) {
  // The slug becomes a file name under articles/, so a slash or a leading dot is refused; "../x"
  // fails.
  if (slug.empty() || slug.front() == '.') return false;
  for (const char c : slug) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                         c == '_' || c == '.';
    if (!allowed) return false;
  }
  return true;
}

std::vector<std::string> index_slugs(const json& index, const StudyRelease& release) {
  // The schema version and release id are checked before any article entry is read.
  expect_integer(index, "schemaVersion", kStudySchemaVersion);
  expect_string(index, "releaseId", release.release);
  std::vector<std::string> slugs;
  std::set<std::string> seen;
  for (const json& entry : array_field(index, "articles")) {
    if (!entry.is_object()) throw SourceError("an article entry is not an object");
    const std::string& slug = string_field(entry, "slug");
    if (!is_file_stem(slug)) throw SourceError("article slug \"" + slug + "\" is not a file name");
    // Index order is kept, and a repeated slug throws instead of yielding the same document twice.
    if (!seen.insert(slug).second) throw SourceError("duplicate article slug \"" + slug + "\"");
    slugs.push_back(slug);
  }
  return slugs;
}

}  // namespace

Result<FamilySources> read_word_studies(const std::filesystem::path& content_dir, std::string_view key, unsigned threads) {
  const StudyRelease& release = study_release(key);
  const std::string folder = "qv/" + std::string(release.release) + "/";
  // Without an index the collection is simply empty, and no error is reported.
  if (!std::filesystem::exists(content_dir / (folder + "index.json"))) return FamilySources{};

  JsonSource index_source;
  // One item on one thread, so an index problem gets the same "<path>: reason" form as an article
  // problem; the lambda also fills index_source by reference.
  Result<std::vector<std::vector<std::string>>> slugs = read_each<std::vector<std::string>>(
      1, 1,
      [&](std::size_t) {
        index_source = read_json_source(content_dir, folder + "index.json");
        return index_slugs(index_source.json, release);
      },
      [&](std::size_t) { return (content_dir / (folder + "index.json")).string(); });
  if (!slugs.ok()) return slugs.status();
  const std::vector<std::string>& names = slugs->front();

  auto article_path = [&](std::size_t i) { return folder + "articles/" + names[i] + ".json"; };
  // Articles are read in parallel, but read_each stores result i at position i, so the document
  // order follows the index.
  Result<std::vector<DocumentSource>> articles = read_each<DocumentSource>(
      names.size(), threads,
      [&](std::size_t i) {
        const std::string& slug = names[i];
        JsonSource source = read_json_source(content_dir, article_path(i));
        expect_integer(source.json, "schemaVersion", kStudySchemaVersion);
        expect_string(source.json, "releaseId", release.release);
        const json& article = object_field(source.json, "article");
        // The article's own slug must equal the index slug that named its file.
        expect_string(article, "slug", slug);
        SearchDocument document{
            .id = std::string(key) + ":" + slug,
            .title = string_field(article, "title"),
            .author = string_field(article, "author"),
            .release = std::string(release.release),
            .book = "",
            .source_url = library_address({{"view", release.view}, {"article", slug}}),
            .shard = "text/" + std::string(key) + ".bin",
            .notice = std::string(release.notice),
            .blocks = {},
        };
        // Block 0 is the title, plain text with no Markdown, ahead of the article's own blocks.
        document.blocks.push_back({document.title, std::nullopt});
        for (Block& block : markdown_blocks(string_field(article, "markdown"))) {
          document.blocks.push_back(std::move(block));
        }
        return DocumentSource{std::move(document), std::move(source.input)};
      },
      [&](std::size_t i) { return (content_dir / article_path(i)).string(); });
  if (!articles.ok()) return articles.status();
  FamilySources read = gather(std::move(*articles));
  // The index's input is put in front of the inputs gathered from the articles.
  read.inputs.insert(read.inputs.begin(), std::move(index_source.input));
  return read;
}

}  // namespace orlenta::content::search
