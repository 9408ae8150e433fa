/*
 * Parses semantic version text into SemVer and orders two versions by precedence. parse_semver
 * validates and drops build metadata first, then reads the pre-release, then requires exactly
 * three numeric core fields. compare checks the core numbers, then release against pre-release,
 * then pre-release identifiers one by one. compare relies on values from parse_semver, whose
 * numeric identifiers never carry leading zeros.
 */
#include "host/updater/semver.h"

#include <algorithm>
#include <charconv>

namespace orlenta::updater {
namespace {

bool is_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_identifier(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
  });
}

// A numeric field: digits without a leading zero (except "0" itself), fitting 64 bits.
std::optional<std::uint64_t> parse_number(std::string_view s) {
  // Leading zeros are refused, so "01" fails while "0" passes. A value above 18446744073709551615
  // makes from_chars report out of range, which also fails.
  if (!is_digits(s) || (s.size() > 1 && s.front() == '0')) return std::nullopt;
  std::uint64_t value = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// Always yields at least one part. Empty input or adjacent separators give empty parts, and the
// identifier checks then reject them.
std::vector<std::string_view> split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    auto at = s.find(separator);
    parts.push_back(s.substr(0, at));
    if (at == std::string_view::npos) return parts;
    s.remove_prefix(at + 1);
  }
}

std::strong_ordering compare_identifier(std::string_view a, std::string_view b) {
  bool a_numeric = is_digits(a);
  bool b_numeric = is_digits(b);
  if (a_numeric && b_numeric) {
    // For example, "10" against "9" has sizes 2 and 1, so 10 is greater without any conversion.
    // Digit strings of equal length compare correctly as text.
    if (a.size() != b.size()) return a.size() <=> b.size();  // no leading zeros: longer is larger
    return a.compare(b) <=> 0;
  }
  if (a_numeric != b_numeric) return a_numeric ? std::strong_ordering::less : std::strong_ordering::greater;
  // Alphanumeric identifiers compare by byte value, so uppercase letters sort before lowercase.
  return a.compare(b) <=> 0;
}

}  // namespace

std::optional<SemVer> parse_semver(std::string_view text) {
  // The first '+' ends the version. In "1.2.3-rc.1+build.5", the part "build.5" is only validated
  // and then discarded.
  if (auto plus = text.find('+'); plus != std::string_view::npos) {
    for (auto part : split(text.substr(plus + 1), '.')) {
      if (!is_identifier(part)) return std::nullopt;
    }
    text = text.substr(0, plus);
  }
  SemVer version;
  // The first '-' starts the pre-release, so later dashes belong to identifiers: "1.0.0-alpha-1"
  // has the single identifier "alpha-1".
  if (auto dash = text.find('-'); dash != std::string_view::npos) {
    for (auto part : split(text.substr(dash + 1), '.')) {
      if (!is_identifier(part) || (is_digits(part) && part.size() > 1 && part.front() == '0')) {
        return std::nullopt;
      }
      version.prerelease.emplace_back(part);
    }
    text = text.substr(0, dash);
  }
  auto core = split(text, '.');
  if (core.size() != 3) return std::nullopt;
  auto major = parse_number(core[0]);
  auto minor = parse_number(core[1]);
  auto patch = parse_number(core[2]);
  if (!major || !minor || !patch) return std::nullopt;
  version.major = *major;
  version.minor = *minor;
  version.patch = *patch;
  return version;
}

std::strong_ordering compare(const SemVer& a, const SemVer& b) {
  if (auto c = a.major <=> b.major; c != 0) return c;
  if (auto c = a.minor <=> b.minor; c != 0) return c;
  if (auto c = a.patch <=> b.patch; c != 0) return c;
  if (a.prerelease.empty() || b.prerelease.empty()) {
    // A release outranks any of its pre-releases.
    return b.prerelease.size() == 0 ? (a.prerelease.empty() ? std::strong_ordering::equal
                                                              : std::strong_ordering::less)
                                    : std::strong_ordering::greater;
  }
  // When all shared leading identifiers are equal, the longer list is greater, e.g. "rc.1" <
  // "rc.1.1".
  auto count = std::min(a.prerelease.size(), b.prerelease.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (auto c = compare_identifier(a.prerelease[i], b.prerelease[i]); c != 0) return c;
  }
  return a.prerelease.size() <=> b.prerelease.size();
}

}  // namespace orlenta::updater
