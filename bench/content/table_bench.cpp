// Table open + first lookup, lookup, decode and serve() timings.
// Paths have the full release's shape; ORLENTA_BENCH_CHAPTER names a ~30 KB chapter file to
// decode (default: a synthetic one of 30 KB).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "content/pack/brotli_encode.h"
#include "content/table/serve.h"
#include "content/pack/sha256.h"
#include "content/table/table.h"
#include "content/pack/table_writer.h"

namespace {

using namespace orlenta::content;

// The largest BM_OpenAndFirstLookup argument and the table size that every lookup, miss and
// decode-free benchmark searches, so all of them share one table built through table_of.
constexpr std::size_t kReleaseEntries = 87528;

// Builds distinct paths from the index: the family changes every entry (i % 5), the book every
// five entries ((i / 5) % 8), and the chapter every 40 entries (i / 40 + 1). So each block of 40
// holds every family and book pair once. For example, i = 47 gives family 2, book 9 % 8 = 1 (EXO)
// and chapter 2, which is "/lexical/dodson-2010-v6/entries/EXO/2.json".
std::vector<std::string> release_paths(std::size_t count) {
  static const char* kFamilies[] = {"corpus/bsb-2026-09-05-m2-v1", "analysis/nestle-analysis-1.3-m3-v1",
                                    "lexical/dodson-2010-v6/entries", "library/encyclopedias/isbe-v2",
                                    "commentaries/kd-2026-10-08-v1"};
  static const char* kBooks[] = {"GEN", "EXO", "PSA", "ISA", "MAT", "JHN", "ROM", "REV"};
  std::vector<std::string> paths;
  paths.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    paths.push_back("/" + std::string(kFamilies[i % 5]) + "/" + kBooks[(i / 5) % 8] + "/" +
                    std::to_string(i / 40 + 1) + ".json");
  }
  return paths;
}

// A table of `count` entries sharing one small blob (the index is what is measured).
struct BuiltTable {
  std::vector<std::string> paths;
  std::string bytes;
};

// Builds each requested count once and keeps it for the rest of the process; the search over the
// few cached counts is linear.
const BuiltTable& table_of(std::size_t count) {
  static std::vector<std::pair<std::size_t, BuiltTable>> built;
  for (auto& [n, table] : built) {
    if (n == count) return table;
  }
  // The paths are stored first so that entries can be built from them; the table bytes are filled
  // in after write_table.
  BuiltTable table{release_paths(count), {}};
  const std::string raw = R"({"releaseId":"bench-v1"})";
  const auto raw_bytes = std::as_bytes(std::span(raw));
  // A single compressed blob serves every entry, so the table's size grows with its index and not
  // with blob data.
  const std::vector<std::string> blobs{brotli_encode(raw_bytes, brotli_params_for(FileKind::json, raw.size()))};
  std::vector<TableEntry> entries;
  for (const std::string& path : table.paths) {
    // Every entry has the same kind, raw length and SHA-256 and points at blob index 0; only the
    // path differs.
    entries.push_back({path, FileKind::json, static_cast<std::uint32_t>(raw.size()), sha256(raw_bytes), 0});
  }
  table.bytes = write_table(entries, blobs);
  built.emplace_back(count, std::move(table));
  return built.back().second;
}

void BM_OpenAndFirstLookup(benchmark::State& state) {
  const BuiltTable& built = table_of(static_cast<std::size_t>(state.range(0)));
  const auto bytes = std::as_bytes(std::span(built.bytes));
  std::size_t i = 0;
  // Opening is inside the loop, so each iteration times a fresh open of the same bytes followed by
  // one find.
  for (auto _ : state) {
    auto table = Table::open(bytes);
    // The index advances every iteration, so successive finds ask for different entries rather
    // than repeating one.
    benchmark::DoNotOptimize(table->find(built.paths[i++ % built.paths.size()]));
  }
}
BENCHMARK(BM_OpenAndFirstLookup)->Arg(1000)->Arg(10000)->Arg(kReleaseEntries);

void BM_Lookup(benchmark::State& state) {
  const BuiltTable& built = table_of(kReleaseEntries);
  // Opened once before the loop, so only find is timed.
  const auto table = Table::open(std::as_bytes(std::span(built.bytes)));
  std::vector<std::string> order = built.paths;
  // A fixed seed (7) gives the same shuffled order on every run, and lookups do not walk the paths
  // in build order.
  std::shuffle(order.begin(), order.end(), std::mt19937(7));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(table->find(order[i++ % order.size()]));
}
BENCHMARK(BM_Lookup);

void BM_LookupMiss(benchmark::State& state) {
  const BuiltTable& built = table_of(kReleaseEntries);
  const auto table = Table::open(std::as_bytes(std::span(built.bytes)));
  std::vector<std::string> misses;
  // There are 4096 misses; each is an existing path with "x" appended, so it ends in ".jsonx",
  // which no built path does. Stepping by 13 spreads the chosen paths across the table.
  for (std::size_t i = 0; i < 4096; ++i) misses.push_back(built.paths[i * 13 % built.paths.size()] + "x");
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(table->find(misses[i++ % misses.size()]));
}
BENCHMARK(BM_LookupMiss);

std::string chapter_bytes() {
  // A named file is used only if it reads as non-empty; otherwise the synthetic chapter below is
  // built.
  if (const char* file = std::getenv("ORLENTA_BENCH_CHAPTER")) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!bytes.empty()) return bytes;
  }
  // The fixed seed 3 makes the synthetic text identical on every run.
  std::mt19937 random(3);
  static const char* kWords[] = {"in", "the", "beginning", "was", "word", "and", "with", "God",
                                 "light", "life", "grace", "truth", "καὶ", "λόγος"};
  std::string bytes = R"({"releaseId":"bench-v1","segments":[)";
  // The size is checked before each verse, so the text stops once it reaches 30 * 1024 - 200 =
  // 30520 bytes, and the last verse may go past that. Each verse has 24 words drawn from the 14 in
  // kWords.
  for (int verse = 1; bytes.size() < 30 * 1024 - 200; ++verse) {
    bytes += R"({"reference":"JHN.1.)" + std::to_string(verse) + R"(","text":")";
    for (int w = 0; w < 24; ++w) bytes += std::string(kWords[random() % 14]) + " ";
    bytes += "\"},";
  }
  // The last segment is followed by a comma, so an empty object closes the array and the document
  // stays valid JSON.
  bytes += "{}]}";
  return bytes;
}

struct ChapterTable {
  std::string raw;
  std::string bytes;
};

const ChapterTable& chapter_table() {
  // The table is built once, on first use, and shared by the decode and serve benchmarks.
  static const ChapterTable built = [] {
    ChapterTable c{chapter_bytes(), {}};
    const auto raw = std::as_bytes(std::span(c.raw));
    const std::string start = "<!doctype html>";
    const auto start_raw = std::as_bytes(std::span(start));
    // Blob 0 holds the chapter and blob 1 the start document; the entries below refer to them by
    // those indices.
    const std::vector<std::string> blobs{
        brotli_encode(raw, brotli_params_for(FileKind::json, c.raw.size())),
        brotli_encode(start_raw, brotli_params_for(FileKind::html, start.size()))};
    c.bytes = write_table(
        {{"/corpus/bsb-2026-09-05-m2-v1/JHN/1.json", FileKind::json,
          static_cast<std::uint32_t>(c.raw.size()), sha256(raw), 0},
         {"/index.html", FileKind::html, static_cast<std::uint32_t>(start.size()), sha256(start_raw), 1}},
        blobs);
    return c;
  }();
  return built;
}

void BM_DecodeChapter(benchmark::State& state) {
  const ChapterTable& c = chapter_table();
  const auto table = Table::open(std::as_bytes(std::span(c.bytes)));
  const auto entry = table->find("/corpus/bsb-2026-09-05-m2-v1/JHN/1.json");
  // The entry is found once and then dereferenced unchecked; each iteration decodes the whole
  // chapter.
  for (auto _ : state) benchmark::DoNotOptimize(table->decode(*entry));
  // Throughput is counted in decoded bytes, not stored bytes.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c.raw.size()));
  state.counters["raw_bytes"] = static_cast<double>(c.raw.size());
  // Together with raw_bytes, this shows the stored-to-raw size of the chapter's blob.
  state.counters["stored_bytes"] = static_cast<double>(entry->blob.size());
}
BENCHMARK(BM_DecodeChapter);

// serve() decoding every time, from the decoded-entry cache, and passing the stored stream on.
void BM_ServeChapter(benchmark::State& state, bool cached, bool brotli) {
  const ChapterTable& c = chapter_table();
  const auto table = Table::open(std::as_bytes(std::span(c.bytes)));
  // A new cache is made for each run of the benchmark, but it is only handed to serve in the
  // cached variant.
  DecodedCache cache(kDecodedCacheBytes);
  const ServeOptions options{.brotli = brotli, .cache = cached ? &cache : nullptr};
  for (auto _ : state) {
    // The request carries a query string, as the web view would send it.
    benchmark::DoNotOptimize(serve(*table, "/corpus/bsb-2026-09-05-m2-v1/JHN/1.json?translation=BSB", options));
  }
}
BENCHMARK_CAPTURE(BM_ServeChapter, decoded, false, false);
BENCHMARK_CAPTURE(BM_ServeChapter, cached, true, false);
BENCHMARK_CAPTURE(BM_ServeChapter, brotli, false, true);

}  // namespace

BENCHMARK_MAIN();
