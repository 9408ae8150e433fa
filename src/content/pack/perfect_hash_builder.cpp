#include "content/pack/perfect_hash_builder.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace orlenta::content {
namespace {

// About three keys per bucket keeps the pilot array small and the search short.
constexpr std::uint32_t kKeysPerBucket = 3;
// A bucket whose pilot is not found within this many tries restarts with the next seed.
constexpr std::uint32_t kPilotLimit = 1u << 24;
constexpr std::uint64_t kFirstSeed = 0x4f524c5041434b31ULL;  // "ORLPACK1"
constexpr int kSeedAttempts = 64;

bool try_seed(std::span<const std::string_view> keys, std::uint64_t seed, PerfectHash& out) {
  const auto n = static_cast<std::uint32_t>(keys.size());
  const std::uint32_t bucket_count = n / kKeysPerBucket + 1;

  std::vector<std::uint64_t> hashes(n);
  for (std::uint32_t i = 0; i < n; ++i) hashes[i] = key_hash(keys[i], seed);

  // Keys grouped by bucket: order key indices by (bucket, index).
  std::vector<std::uint32_t> order(n);
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    const auto ba = bucket_of(hashes[a], bucket_count), bb = bucket_of(hashes[b], bucket_count);
    return ba != bb ? ba < bb : a < b;
  });
  std::vector<std::uint32_t> bucket_begin(bucket_count + 1, 0);
  for (std::uint32_t i = 0; i < n; ++i) ++bucket_begin[bucket_of(hashes[i], bucket_count) + 1];
  std::partial_sum(bucket_begin.begin(), bucket_begin.end(), bucket_begin.begin());

  // Largest buckets first, while the slots are still mostly free.
  std::vector<std::uint32_t> buckets(bucket_count);
  std::iota(buckets.begin(), buckets.end(), 0u);
  std::stable_sort(buckets.begin(), buckets.end(), [&](std::uint32_t a, std::uint32_t b) {
    return bucket_begin[a + 1] - bucket_begin[a] > bucket_begin[b + 1] - bucket_begin[b];
  });

  std::vector<bool> taken(n, false);
  std::vector<std::uint32_t> pilots(bucket_count, 0);
  std::vector<std::uint32_t> slots(n, 0);
  std::vector<std::uint32_t> trial;
  for (std::uint32_t bucket : buckets) {
    const std::uint32_t begin = bucket_begin[bucket], end = bucket_begin[bucket + 1];
    if (begin == end) break;  // sorted by size: the rest are empty
    for (std::uint32_t k = begin + 1; k < end; ++k) {
      for (std::uint32_t j = begin; j < k; ++j) {
        if (hashes[order[j]] == hashes[order[k]]) return false;  // no pilot can separate them
      }
    }
    bool placed = false;
    for (std::uint32_t pilot = 0; pilot < kPilotLimit && !placed; ++pilot) {
      trial.clear();
      bool fits = true;
      for (std::uint32_t k = begin; k < end && fits; ++k) {
        const std::uint32_t slot = slot_of(hashes[order[k]], pilot, n);
        fits = !taken[slot] && std::find(trial.begin(), trial.end(), slot) == trial.end();
        trial.push_back(slot);
      }
      if (!fits) continue;
      for (std::uint32_t k = begin; k < end; ++k) {
        taken[trial[k - begin]] = true;
        slots[order[k]] = trial[k - begin];
      }
      pilots[bucket] = pilot;
      placed = true;
    }
    if (!placed) return false;
  }
  out.seed = seed;
  out.pilots = std::move(pilots);
  out.slots = std::move(slots);
  return true;
}

}  // namespace

PerfectHash build_perfect_hash(std::span<const std::string_view> keys) {
  PerfectHash result;
  if (keys.empty()) return result;
  std::uint64_t seed = kFirstSeed;
  for (int attempt = 0; attempt < kSeedAttempts; ++attempt) {
    if (try_seed(keys, seed, result)) return result;
    seed = mix64(seed);
  }
  // Only equal keys (which the packer rejects earlier) make every seed fail.
  throw std::runtime_error("no perfect hash found; are the keys distinct?");
}

}  // namespace orlenta::content
