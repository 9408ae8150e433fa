// The two commentaries: every chapter file chapters/<BOOK>/<n>.json of the release is a document,
// its paragraphs the blocks, in canonical book order and then by chapter.
#include <algorithm>

#include "content/index/addresses.h"
#include "content/index/bible_books.h"
#include "content/index/collection_sources.h"

namespace orlenta::content::search {
namespace {

using nlohmann::json;

// Maps a commentary key to its work's fixed description, then lists, checks and reads that work's
// chapter files into search documents. read_commentary looks up the work, gets the sorted file
// list from chapter_files, and gives read_each two closures: one reads a chapter file and checks
// its header against the file's own book and chapter, the other names the file for errors. The
// work's testament flag decides which book folders are accepted. Documents come out in canonical
// book order, then by chapter number, and gather joins them with their inputs.
struct CommentaryWork {
  std::string_view key;
  std::string_view release;
  std::string_view author;
  std::string_view chapter_word;  // "chapter" or "source chapter group"
  bool old_testament;
  std::string_view notice;
};

// Searched by key with a linear scan; chapter_word goes into every document title and
// old_testament restricts each work to book folders of one testament.
constexpr CommentaryWork kWorks[] = {
    {"lenski", "lenski-2026-10-08-v1", "R. C. H. Lenski", "chapter", false,
     "Historical Lutheran commentary by R. C. H. Lenski (1932–1946); its quotations and translations are "
     "Lenski’s source text."},
    {"kd", "kd-2026-10-08-v1", "C. F. Keil and F. Delitzsch", "source chapter group", true,
     "Historical commentary by C. F. Keil and F. Delitzsch (1864–1891), in its source chapter groups and verse "
     "numbering."},
};

// An unknown key throws std::invalid_argument instead of returning a Status.
const CommentaryWork& commentary_work(std::string_view key) {
  for (const CommentaryWork& work : kWorks) {
    if (work.key == key) return work;
  }
  throw std::invalid_argument("not a commentary collection: " + std::string(key));
}

// One chapter file found on disk; book_index is the book's canonical position and serves only as
// the primary sort key.
struct ChapterFile {
  std::string book;
  int chapter;
  std::size_t book_index;
};

// The chapter files below chapters/, checked by name: a book folder of the work's testament, and
// files "<n>.json".
Result<std::vector<ChapterFile>> chapter_files(const std::filesystem::path& chapters_dir, const CommentaryWork& work) {
  Result<std::vector<std::string>> books = directory_names(chapters_dir);
  if (!books.ok()) return books.status();
  std::vector<ChapterFile> files;
  for (const std::string& book : *books) {
    // The book index is looked up before the testament check, so a folder that is not a known book
    // fails as unknown, not as the wrong testament.
    const std::optional<std::size_t> index = canonical_book_index(book);
    const std::string folder = (chapters_dir / book).string();
    if (!index) return Status::invalid_argument(folder + ": unknown book");
    if (is_old_testament_book(book) != work.old_testament) {
      return Status::invalid_argument(folder + ": not a book of the " +
                                      (work.old_testament ? "Old" : "New") + " Testament");
    }
    Result<std::vector<std::string>> names = directory_names(chapters_dir / book);
    if (!names.ok()) return names.status();
    for (const std::string& name : *names) {
      // The five characters of ".json" are cut off and the rest must be a positive number; an
      // entry that is neither fails the whole listing, not just that file.
      const std::optional<int> chapter =
          name.ends_with(".json") ? positive_number(std::string_view(name).substr(0, name.size() - 5)) : std::nullopt;
      if (!chapter) return Status::invalid_argument((chapters_dir / book / name).string() + ": not a chapter file");
      files.push_back({book, *chapter, *index});
    }
  }
  // Sorting by canonical book index and then by chapter number puts 2.json before 10.json, which a
  // sort by name would reverse. Directory order never reaches the output.
  std::sort(files.begin(), files.end(), [](const ChapterFile& a, const ChapterFile& b) {
    return std::tie(a.book_index, a.chapter) < std::tie(b.book_index, b.chapter);
  });
  return files;
}

}  // namespace

Result<FamilySources> read_commentary(const std::filesystem::path& content_dir, std::string_view key, unsigned threads) {
  const CommentaryWork& work = commentary_work(key);
  const std::string folder = "commentaries/" + std::string(work.release) + "/chapters/";
  Result<std::vector<ChapterFile>> files = chapter_files(content_dir / folder, work);
  if (!files.ok()) return files.status();
  // The same relative path is used to read the file and, prefixed by content_dir, to name it in
  // error messages.
  auto relative = [&](std::size_t i) {
    return folder + (*files)[i].book + "/" + std::to_string((*files)[i].chapter) + ".json";
  };
  Result<std::vector<DocumentSource>> chapters = read_each<DocumentSource>(
      files->size(), threads,
      [&](std::size_t i) {
        const ChapterFile& file = (*files)[i];
        JsonSource source = read_json_source(content_dir, relative(i));
        // Each header field must agree with where the file sits, so a chapter file copied into
        // another book folder or renamed to another number fails here.
        expect_integer(source.json, "schemaVersion", 1);
        expect_string(source.json, "releaseId", work.release);
        expect_string(source.json, "book", file.book);
        expect_integer(source.json, "chapter", file.chapter);
        const std::string chapter = std::to_string(file.chapter);
        // For key "lenski", chapter 3 of a book gives the id "lenski:<book>:3". Every chapter of
        // one book shares the excerpt shard "text/lenski-<book>.bin".
        SearchDocument document{
            .id = std::string(key) + ":" + file.book + ":" + chapter,
            .title = string_field(source.json, "name") + " · " + std::string(work.chapter_word) + " " + chapter,
            .author = std::string(work.author),
            .release = std::string(work.release),
            .book = file.book,
            .source_url = library_address({{"view", "commentaries"},
                                           {"commentary", key},
                                           {"commentaryBook", file.book},
                                           {"commentaryChapter", chapter}}),
            .shard = "text/" + std::string(key) + "-" + file.book + ".bin",
            .notice = std::string(work.notice),
            .blocks = {},
        };
        // The title is passed in with the paragraphs, so the document is built first and its
        // finished title is used.
        document.blocks = title_and_paragraphs(document.title, string_array_field(source.json, "paragraphs"));
        return DocumentSource{std::move(document), std::move(source.input)};
      },
      [&](std::size_t i) { return (content_dir / relative(i)).string(); });
  if (!chapters.ok()) return chapters.status();
  return gather(std::move(*chapters));
}

}  // namespace orlenta::content::search
