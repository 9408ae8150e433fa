// Cost of verifying an installer's minisign signature, against one SHA-256 pass over the same
// bytes (the least any integrity check costs). The installer is verified once, after the download.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdint>
#include <random>
#include <vector>

#include "host/updater/minisign.h"
#include "host/updater/minisign_signer.h"

namespace {

using namespace orlenta::updater;

// The installer size is 1 << 26 = 67,108,864 bytes (64 MiB).
constexpr std::size_t kInstallerBytes = std::size_t{64} << 20;

const std::vector<std::uint8_t>& installer() {
  // The installer is filled once per process from a fixed seed, so every benchmark works over the
  // same bytes.
  static const std::vector<std::uint8_t> bytes = [] {
    std::vector<std::uint8_t> made(kInstallerBytes);
    std::mt19937_64 random(7);
    // Only the low byte of each 64-bit draw is kept.
    for (auto& byte : made) byte = static_cast<std::uint8_t>(random());
    return made;
  }();
  return bytes;
}

void verify_with(benchmark::State& state, SignatureAlgorithm algorithm) {
  // Key generation and signing happen outside the timed loop; only verify is measured.
  auto pair = generate_key_pair();
  auto signature = *parse_signature(sign(pair, installer(), "timestamp:0\tfile:orlenta", algorithm));
  for (auto _ : state) {
    auto status = verify(pair.public_key, signature, installer());
    // A failing verification stops the benchmark with its message instead of timing the failure
    // path.
    if (!status.is_ok()) state.SkipWithError(status.message().c_str());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kInstallerBytes));
}

void BM_VerifyPrehashed(benchmark::State& state) { verify_with(state, SignatureAlgorithm::prehashed); }
void BM_VerifyLegacy(benchmark::State& state) { verify_with(state, SignatureAlgorithm::legacy); }

void BM_Sha256Peer(benchmark::State& state) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  for (auto _ : state) {
    // After the first call, installer() returns the cached vector, so only the digest is timed.
    EVP_Digest(installer().data(), installer().size(), digest, &length, EVP_sha256(), nullptr);
    benchmark::DoNotOptimize(digest);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kInstallerBytes));
}

BENCHMARK(BM_VerifyPrehashed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifyLegacy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sha256Peer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
