// Semantic versions (MAJOR.MINOR.PATCH[-PRERELEASE][+BUILD]) and their precedence, which decides
// whether the update server offers a newer release.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orlenta::updater {

struct SemVer {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> prerelease;  // dot-separated identifiers; empty for a release
};

// The version in `text`, or nullopt when it is not a semantic version. Build metadata is accepted
// and dropped: it takes no part in precedence.
std::optional<SemVer> parse_semver(std::string_view text);

// Precedence: numbers first; a pre-release sorts before its release; pre-release identifiers
// compare numerically when both are numeric, numeric before alphanumeric, then by length.
std::strong_ordering compare(const SemVer& a, const SemVer& b);

}  // namespace orlenta::updater
