/*
 * Decides whether the search release under the output folder must be built, and if so writes it
 * whole beside the old one and swaps it in. build_search_release first defers to a release already
 * inside the content tree. It then reads the collections and compares them, with the compiled-in
 * implementation digests, against the existing manifest through holds_current_release. Only on a
 * mismatch does it run build_release_files, write_files and swap_in, in that order. StagingDir
 * owns the staging folder, so every early return removes it.
 */
#include "content/index/search_release.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <nlohmann/json.hpp>

#include "content/index/implementation_digests.h"
#include "content/pack/file_io.h"
#include "content/pack/sha256.h"

namespace orlenta::content::search {
namespace fs = std::filesystem;
using nlohmann::json;

// Copies the compiled-in table into a map, ordered by path, so it serialises to the same JSON
// object that holds_current_release compares with the manifest's "implementation"; a path listed
// twice keeps its first digest.
DigestMap implementation_digests() {
  DigestMap digests;
  for (const auto& [path, digest] : kImplementationDigests) digests.emplace(path, digest);
  return digests;
}

namespace {

std::size_t regular_files_below(const fs::path& dir) {
  std::size_t count = 0;
  std::error_code error;
  // An iteration error ends the count early instead of failing; a missing folder counts 0, which
  // in holds_current_release just fails the match and forces a rebuild.
  for (fs::recursive_directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file()) ++count;
  }
  return count;
}

// Whether the release in `release_dir` was built from these inputs by this implementation and
// still holds exactly the files its manifest lists, byte for byte.
bool holds_current_release(const fs::path& release_dir, const TreeSources& sources, const DigestMap& implementation) {
  // An unreadable or unparsable manifest means "not current", so the release is rebuilt instead of
  // reporting an error; a discarded parse result is not an object and fails the next check.
  Result<std::string> text = read_file(release_dir / kManifestName);
  if (!text.ok()) return false;
  const json manifest = json::parse(*text, nullptr, /*allow_exceptions=*/false);
  // Any change to a source's path or digest, or to any file of the tool, makes these JSON values
  // differ and forces a full rebuild.
  if (!manifest.is_object() || manifest.value("inputs", json()) != json(sources.inputs) ||
      manifest.value("implementation", json()) != json(implementation)) {
    return false;
  }
  const json files = manifest.value("files", json());
  // The +1 is manifest.json, which "files" does not list. For example, a manifest listing 230
  // files needs exactly 231 regular files, so a stray or missing file fails the match.
  if (!files.is_object() || regular_files_below(release_dir) != files.size() + 1) return false;
  for (const auto& [path, digest] : files.items()) {
    Result<std::string> bytes = read_file(release_dir / path);
    // Every listed file is rehashed, so one changed byte anywhere fails the match.
    if (!bytes.ok() || !digest.is_string() || to_hex(sha256(std::as_bytes(std::span(*bytes)))) != digest) return false;
  }
  return true;
}

// A folder beside the release that is removed when it goes out of scope, unless it was put in place.
class StagingDir {
 public:
  explicit StagingDir(fs::path path) : path_(std::move(path)) {}
  StagingDir(const StagingDir&) = delete;
  StagingDir& operator=(const StagingDir&) = delete;
  // After an exchange this path holds the previous release, which is discarded here; after a plain
  // rename the path is gone and remove_all does nothing.
  ~StagingDir() {
    std::error_code ignored;  // a leftover is removed by the next run before it writes
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Parent folders are made per file, so "terms/kd-0.bin" creates terms/ first. The first failure
// stops the loop, and StagingDir removes the partial folder.
Status write_files(const fs::path& dir, const std::vector<ReleaseFile>& files) {
  for (const ReleaseFile& file : files) {
    const fs::path target = dir / file.path;
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error) return Status::io_error(target.parent_path().string() + ": " + error.message());
    // Unflushed: the folder only becomes the release by the rename below, and a build is rerun after a crash.
    if (auto failed = files::replace_file(target, std::as_bytes(std::span(file.bytes)), 0644, files::Durability::unflushed)) {
      return file_error(*failed);
    }
  }
  return Status::ok();
}

// Puts `staged` in place of `release_dir` by one rename (an exchange when a release is there).
Status swap_in(const fs::path& staged, const fs::path& release_dir) {
  std::error_code error;
  // An error while checking counts as no release, which selects a plain rename.
  const bool replacing = fs::exists(release_dir, error);
  // RENAME_EXCHANGE swaps both paths in one step, so the release path always holds either the
  // whole old release or the whole new one.
  const int flags = replacing ? RENAME_EXCHANGE : 0;
  if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, release_dir.c_str(), flags) != 0) {
    return Status::io_error(release_dir.string() + ": " + std::generic_category().message(errno));
  }
  return Status::ok();
}

// A path that does not exist is not an error here, so this also serves to clear a folder that may
// be absent.
Status remove_release(const fs::path& release_dir) {
  std::error_code error;
  fs::remove_all(release_dir, error);
  if (error) return Status::io_error(release_dir.string() + ": " + error.message());
  return Status::ok();
}

}  // namespace

Result<IndexReport> build_search_release(const IndexOptions& options) {
  // A thread count of 0 becomes 1.
  const unsigned threads = std::max(1u, options.threads);
  const fs::path tree_release = options.content_dir / kReleaseDir;
  const fs::path release_dir = options.out_dir / kReleaseDir;
  std::error_code error;
  if (!fs::is_directory(options.content_dir, error)) {
    return Status::io_error(options.content_dir.string() + ": not a directory");
  }
  // If the output folder does not exist yet, equivalent sets an error and returns false, so the
  // check passes.
  if (fs::equivalent(options.content_dir, options.out_dir, error)) {
    return Status::invalid_argument(options.out_dir.string() + ": the output folder is the content tree");
  }
  // The release's parent must exist so that the staging folder can sit beside the release and the
  // rename stays within one folder.
  fs::create_directories(release_dir.parent_path(), error);
  if (error) return Status::io_error(release_dir.parent_path().string() + ": " + error.message());

  IndexReport report;
  if (fs::exists(tree_release, error)) {
    report.outcome = IndexOutcome::kept_tree_release;
    // Our copy is removed unless it is the tree's own release reached by another path; the report
    // then keeps zero counts.
    if (!fs::equivalent(tree_release, release_dir, error)) {
      if (Status s = remove_release(release_dir); !s.is_ok()) return s;
    }
    return report;
  }

  // Documents and blocks are counted before the manifest check, so an unchanged report carries
  // them as well.
  Result<TreeSources> sources = read_collections(options.content_dir, threads);
  if (!sources.ok()) return sources.status();
  for (const auto& documents : sources->collections) {
    report.documents += documents.size();
    for (const SearchDocument& document : documents) report.blocks += document.blocks.size();
  }
  const DigestMap implementation = implementation_digests();
  if (holds_current_release(release_dir, *sources, implementation)) {
    report.outcome = IndexOutcome::unchanged;
    // The file count is taken from disk because nothing was built.
    report.files = regular_files_below(release_dir);
    return report;
  }

  Result<BuiltRelease> built = build_release_files(*sources, implementation, threads, BlobCache(options.cache_dir));
  if (!built.ok()) return built.status();
  // The staging folder is hidden and beside the release, under a name fixed by the release id, so
  // a leftover from an interrupted run is found again.
  StagingDir staging(release_dir.parent_path() / ("." + std::string(kReleaseId) + ".staging"));
  // Clears such a leftover before anything is written into it.
  if (Status s = remove_release(staging.path()); !s.is_ok()) return s;
  if (Status s = write_files(staging.path(), built->files); !s.is_ok()) return s;
  // The old release, if any, now sits at the staging path and is removed when staging goes out of
  // scope.
  if (Status s = swap_in(staging.path(), release_dir); !s.is_ok()) return s;
  report.outcome = IndexOutcome::written;
  report.files = built->files.size();
  report.compressed = built->compressed;
  return report;
}

}  // namespace orlenta::content::search
