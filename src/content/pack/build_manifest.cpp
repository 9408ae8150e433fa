/*
 * Builds the manifest JSON text by scanning the content tree's corpus, analysis, lexical and
 * visuals folders. collect_editions walks corpus releases in name order and claims each edition
 * for one release in three EditionSlots lists. Those lists emit entries in the fixed order of
 * their scripture tables. release_named finds at most one release per prefix, and collect_visuals
 * lists visual registries with their candidate digests. build_manifest joins these with the given
 * data-file digests in an ordered_json object, whose keys keep insertion order. Any read, parse or
 * conflicting-claim failure aborts with its Status.
 */
#include "content/pack/build_manifest.h"

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "content/pack/file_io.h"
#include "content/pack/scripture_tables.h"

namespace orlenta::content {
namespace fs = std::filesystem;
namespace {

using Json = nlohmann::ordered_json;

using scripture_tables::kNewTestamentBooks;
using scripture_tables::kNewTestamentEditions;
using scripture_tables::kOldTestamentBooks;
using scripture_tables::kOldTestamentEditions;
using scripture_tables::kSourceEditions;

// Releases named here come first in the visuals list, in this order; all others follow them.
constexpr std::array<std::string_view, 4> kVisualOrder{
    "csntm-2026-09-12-v1", "csntm-sinaiticus-2026-09-12-v2",
    "csntm-sinaiticus-expansion-2026-09-13-v2", "csntm-sinaiticus-additions-2026-10-11-v2"};

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Release directories of a family folder, sorted by name.
std::vector<fs::path> releases_of(const fs::path& family) {
  std::vector<fs::path> releases;
  std::error_code error;
  // Errors end the loop quietly, so an absent or unreadable family folder yields an empty list
  // rather than a failure.
  for (fs::directory_iterator it(family, error), end; !error && it != end; it.increment(error)) {
    if (it->is_directory(error)) releases.push_back(it->path());
  }
  // Sorting makes the result independent of the order the filesystem lists entries in.
  std::sort(releases.begin(), releases.end());
  return releases;
}

bool holds_any_folder(const fs::path& release, std::span<const std::string_view> names) {
  std::error_code error;
  return std::any_of(names.begin(), names.end(), [&](std::string_view name) {
    // The single error_code is shared by every check; a failed check simply counts as not a
    // directory.
    return fs::is_directory(release / std::string(name), error);
  });
}

Result<Json> read_json(const fs::path& file) {
  Result<std::string> text = read_file(file);
  if (!text.ok()) return text.status();
  // Parsing without exceptions: malformed text yields a discarded value, reported below as
  // corruption with the path.
  Json parsed = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) return Status::corruption(file.string() + ": not valid JSON");
  // Callers read fields with operator[], which needs an object, so a top-level array or scalar is
  // rejected here.
  if (!parsed.is_object()) return Status::corruption(file.string() + ": not a JSON object");
  return parsed;
}

// Edition → release, for one list of the manifest.
class EditionSlots {
 public:
  EditionSlots(std::string_view list_name, std::span<const std::string_view> order)
      : list_name_(list_name), order_(order) {}

  // A release may name its edition twice (a folder and its manifest); two releases may not.
  Status claim(std::string_view edition, const std::string& release) {
    // emplace keeps the first release. A repeat from the same release passes, for example a folder
    // and a manifest naming the same edition.
    auto [it, inserted] = releases_.emplace(std::string(edition), release);
    if (!inserted && it->second != release) {
      return Status::invalid_argument("two releases for " + std::string(edition) + " in " +
                                      std::string(list_name_) + ": " + it->second + " and " +
                                      release);
    }
    return Status::ok();
  }

  Json to_json() const {
    Json list = Json::array();
    // Output follows order_, not the map's alphabetical order, and editions no release claimed are
    // left out.
    for (std::string_view edition : order_) {
      if (auto it = releases_.find(std::string(edition)); it != releases_.end()) {
        list.push_back(Json{{"editionId", edition}, {"releaseId", it->second}});
      }
    }
    return list;
  }

 private:
  std::string_view list_name_;
  std::span<const std::string_view> order_;
  std::map<std::string, std::string> releases_;
};

struct Editions {
  // The first argument is the manifest key, used only in conflict messages.
  EditionSlots nt{"editions", kNewTestamentEditions};
  EditionSlots ot{"otEditions", kOldTestamentEditions};
  EditionSlots source{"sourceEditions", kSourceEditions};
};

Status collect_editions(const fs::path& corpus, Editions& editions) {
  for (const fs::path& release : releases_of(corpus)) {
    const std::string release_id = release.filename().string();
    // A source edition is a release's manifest edition or, for a combined release, a folder of it.
    for (std::string_view source : kSourceEditions) {
      // A folder named after a source edition claims it for this release, even without a manifest.
      if (fs::is_directory(release / std::string(source))) {
        if (Status s = editions.source.claim(source, release_id); !s.is_ok()) return s;
      }
    }
    const fs::path manifest = release / "manifest.json";
    // A release without manifest.json adds only its source-edition folders.
    if (!fs::exists(manifest)) continue;
    Result<Json> parsed = read_json(manifest);
    if (!parsed.ok()) return parsed.status();
    const Json& edition_field = (*parsed)["editionId"];
    // A missing or non-string editionId is skipped, not treated as an error.
    if (!edition_field.is_string()) continue;
    const std::string edition = edition_field.get<std::string>();
    if (contains(kSourceEditions, edition)) {
      if (Status s = editions.source.claim(edition, release_id); !s.is_ok()) return s;
    }
    // An edition counts for a testament list only if the release also holds at least one book
    // folder of that testament. One release may claim the same edition in several lists.
    if (contains(kNewTestamentEditions, edition) && holds_any_folder(release, kNewTestamentBooks)) {
      if (Status s = editions.nt.claim(edition, release_id); !s.is_ok()) return s;
    }
    if (contains(kOldTestamentEditions, edition) && holds_any_folder(release, kOldTestamentBooks)) {
      if (Status s = editions.ot.claim(edition, release_id); !s.is_ok()) return s;
    }
  }
  return Status::ok();
}

// The one release of `family` whose name begins with `prefix`, if any.
Result<std::optional<std::string>> release_named(const fs::path& family, std::string_view prefix) {
  std::optional<std::string> found;
  for (const fs::path& release : releases_of(family)) {
    const std::string name = release.filename().string();
    if (!name.starts_with(prefix)) continue;
    // A second match fails rather than picking one; no match gives nullopt and the key is left out
    // of the manifest.
    if (found) {
      return Status::invalid_argument("two releases in " + family.string() + ": " + *found +
                                      " and " + name);
    }
    found = name;
  }
  return found;
}

bool is_sha256_hex(const Json& value) {
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  // Only lowercase hex digits pass, so an uppercase digest is rejected.
  return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

Result<Json> collect_visuals(const fs::path& visuals) {
  std::vector<fs::path> releases = releases_of(visuals);
  // Names not in kVisualOrder rank 4, its size, placing them after every listed one. stable_sort
  // keeps their name order from releases_of.
  auto rank = [](const fs::path& release) {
    const auto it = std::find(kVisualOrder.begin(), kVisualOrder.end(), release.filename().string());
    return static_cast<std::size_t>(it - kVisualOrder.begin());
  };
  std::stable_sort(releases.begin(), releases.end(),
                   [&](const fs::path& a, const fs::path& b) { return rank(a) < rank(b); });
  Json list = Json::array();
  for (const fs::path& release : releases) {
    const fs::path registry = release / "registry.json";
    // Releases without registry.json are skipped, but one with a registry lacking a valid
    // candidateSha256 fails the build.
    if (!fs::exists(registry)) continue;
    Result<Json> parsed = read_json(registry);
    if (!parsed.ok()) return parsed.status();
    const Json* digest = nullptr;
    // contains and is_object are checked first because operator[] would throw on a non-object and
    // insert a null for a missing key.
    if (parsed->contains("editorialReview") && (*parsed)["editorialReview"].is_object() &&
        (*parsed)["editorialReview"].contains("candidateSha256")) {
      digest = &(*parsed)["editorialReview"]["candidateSha256"];
    }
    if (digest == nullptr || !is_sha256_hex(*digest)) {
      return Status::corruption(registry.string() +
                                ": editorialReview.candidateSha256 is not a SHA-256 digest");
    }
    list.push_back(Json{{"releaseId", release.filename().string()}, {"candidateSha256", *digest}});
  }
  return list;
}

}  // namespace

Result<std::string> build_manifest(const fs::path& content_dir,
                                   const std::vector<DataFileDigest>& files) {
  Editions editions;
  // Corpus editions are collected first; any failure returns before the other folders are read.
  if (Status s = collect_editions(content_dir / "corpus", editions); !s.is_ok()) return s;
  Result<std::optional<std::string>> analysis =
      release_named(content_dir / "analysis", "nestle-analysis-");
  if (!analysis.ok()) return analysis.status();
  Result<std::optional<std::string>> lexical = release_named(content_dir / "lexical", "dodson-");
  if (!lexical.ok()) return lexical.status();
  Result<Json> visuals = collect_visuals(content_dir / "visuals");
  if (!visuals.ok()) return visuals.status();

  Json manifest;
  // Keys are set in this order and ordered_json keeps it, so the same tree yields the same text.
  manifest["schemaVersion"] = 1;
  manifest["editions"] = editions.nt.to_json();
  manifest["otEditions"] = editions.ot.to_json();
  manifest["sourceEditions"] = editions.source.to_json();
  // analysis and lexical are omitted when no release has the prefix.
  if (*analysis) manifest["analysis"] = **analysis;
  if (*lexical) manifest["lexical"] = **lexical;
  manifest["visuals"] = std::move(visuals).value();
  Json map = Json::object();
  // The keys arrive sorted and distinct: append without the ordered map's linear lookup.
  auto& entries = map.get_ref<Json::object_t&>();
  entries.reserve(files.size());
  // substr(1) drops the leading slash, so "/corpus/.../JHN/1.json" becomes
  // "corpus/.../JHN/1.json".
  for (const DataFileDigest& file : files) entries.emplace_back(file.key.substr(1), file.sha256_hex);
  manifest["files"] = std::move(map);
  // Indented by two spaces, with a newline ending the file.
  return manifest.dump(2) + "\n";
}

}  // namespace orlenta::content
