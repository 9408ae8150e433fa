// The two encyclopedias: every article file articles/<work>/<id>.json of the encyclopedia release
// (the front matter included) is a document, its paragraphs the blocks, in entry id order.
#include "content/index/addresses.h"
#include "content/index/collection_sources.h"

namespace orlenta::content::search {
namespace {

using nlohmann::json;

// Reads one encyclopedia's article files from the shared encyclopedia release, one search document
// per file. read_encyclopedia lists the work's folder and takes each file name without ".json" as
// the entry id. It then reads the files in parallel through read_each, checking that each header
// names this release, this work and the same id. Documents keep the order in which directory_names
// returns the names. Excerpts are spread over shard files by the id's first character, folded to
// lower case.
constexpr std::string_view kRelease = "encyclopedias-2026-10-16-v2";

struct EncyclopediaWork {
  std::string_view key;
  std::string_view editors;
  std::string_view notice;
};

constexpr EncyclopediaWork kWorks[] = {
    {"isbe", "James Orr, general editor",
     "A historical reference article of the International Standard Bible Encyclopaedia (1915), in the supplied "
     "wording."},
    {"lutheran", "Henry Eyster Jacobs and John A. W. Haas, editors",
     "A historical reference article of The Lutheran Cyclopedia (1899), in the supplied wording."},
};

// An unknown key throws std::invalid_argument instead of returning a Status.
const EncyclopediaWork& encyclopedia_work(std::string_view key) {
  for (const EncyclopediaWork& work : kWorks) {
    if (work.key == key) return work;
  }
  throw std::invalid_argument("not an encyclopedia collection: " + std::string(key));
}

// Entries are sharded by the first character of their id; one outside [a-z0-9] shares "_".
std::string shard_character(const std::string& id) {
  const char c = id.front();
  if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return std::string(1, c);
  if (c >= 'A' && c <= 'Z') return std::string(1, static_cast<char>(c - 'A' + 'a'));
  return "_";
}

}  // namespace

Result<FamilySources> read_encyclopedia(const std::filesystem::path& content_dir, std::string_view key, unsigned threads) {
  const EncyclopediaWork& work = encyclopedia_work(key);
  const std::string folder = "library/encyclopedias/" + std::string(kRelease) + "/articles/" + std::string(key) + "/";
  Result<std::vector<std::string>> names = directory_names(content_dir / folder);
  if (!names.ok()) return names.status();
  std::vector<std::string> ids;
  for (const std::string& name : *names) {
    // Rejects a name without ".json", a bare ".json" (which would give an empty id) and any hidden
    // file starting with '.'. One bad name fails the whole work.
    if (!name.ends_with(".json") || name.size() == 5 || name.front() == '.') {
      return Status::invalid_argument((content_dir / folder / name).string() + ": not an article file");
    }
    ids.push_back(name.substr(0, name.size() - 5));
  }
  auto relative = [&](std::size_t i) { return folder + ids[i] + ".json"; };
  Result<std::vector<DocumentSource>> articles = read_each<DocumentSource>(
      ids.size(), threads,
      [&](std::size_t i) {
        const std::string& id = ids[i];
        JsonSource source = read_json_source(content_dir, relative(i));
        expect_integer(source.json, "schemaVersion", 1);
        expect_string(source.json, "releaseId", kRelease);
        expect_string(source.json, "work", key);
        // The id inside the file must match its file name, so the id, the source address and the
        // shard all agree.
        expect_string(source.json, "id", id);
        SearchDocument document{
            .id = std::string(key) + ":" + id,
            .title = string_field(source.json, "label"),
            .author = std::string(work.editors),
            .release = std::string(kRelease),
            .book = "",
            .source_url = library_address({{"view", "encyclopedias"}, {"work", key}, {"entry", id}}),
            .shard = "text/" + std::string(key) + "-" + shard_character(id) + ".bin",
            .notice = std::string(work.notice),
            .blocks = {},
        };
        document.blocks = title_and_paragraphs(document.title, string_array_field(source.json, "paragraphs"));
        return DocumentSource{std::move(document), std::move(source.input)};
      },
      [&](std::size_t i) { return (content_dir / relative(i)).string(); });
  if (!articles.ok()) return articles.status();
  return gather(std::move(*articles));
}

}  // namespace orlenta::content::search
