/*
 * Decides whether an Accept-Encoding header admits Brotli. accepts_brotli splits the header on
 * commas into members and trims each coding name. It hands the text from the member's first
 * semicolon to acceptable, which finds the q parameter and asks weight_above_zero whether that
 * weight permits the coding. A member naming "br" sets the named verdict and "*" sets the wildcard
 * one; a later member of the same kind overwrites an earlier one.
 */
#include "content/http/accept_encoding.h"

#include <cctype>
#include <optional>

namespace orlenta::content {
namespace {

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// qvalue = ( "0" [ "." 0*3DIGIT ] ) / ( "1" [ "." 0*3("0") ] ); whether it is above zero, or
// nullopt when it is not a qvalue.
std::optional<bool> weight_above_zero(std::string_view q) {
  // Examples: "0" and "0.000" give false, "0.5" and "1.0" give true, and "1.5" and "0.1234" (over
  // five characters) give nullopt.
  if (q.empty() || (q[0] != '0' && q[0] != '1')) return std::nullopt;
  const bool one = q[0] == '1';
  if (q.size() == 1) return one;
  if (q[1] != '.' || q.size() > 5) return std::nullopt;
  bool any_digit_above_zero = false;
  for (const char c : q.substr(2)) {
    if (!std::isdigit(static_cast<unsigned char>(c)) || (one && c != '0')) return std::nullopt;
    any_digit_above_zero = any_digit_above_zero || c != '0';
  }
  return one || any_digit_above_zero;
}

// Whether one list member ("br", "gzip;q=0.5") is acceptable at all.
bool acceptable(std::string_view parameters) {
  while (!parameters.empty()) {
    // `parameters` always begins with ';', so searching from 1 finds the next separator, and the
    // rest keeps its leading ';' for the next round. For example, ";level=1;q=0" yields "level=1"
    // and then "q=0", which refuses.
    const std::size_t end = parameters.find(';', 1);
    const std::string_view parameter = trim(parameters.substr(1, end == std::string_view::npos ? end : end - 1));
    parameters = end == std::string_view::npos ? std::string_view{} : parameters.substr(end);
    const std::size_t equals = parameter.find('=');
    if (equals == std::string_view::npos || !equals_ignoring_case(trim(parameter.substr(0, equals)), "q")) continue;
    // Only the first q parameter decides; a member with no q at all is acceptable.
    return weight_above_zero(trim(parameter.substr(equals + 1))).value_or(false);
  }
  return true;
}

}  // namespace

bool accepts_brotli(std::string_view accept_encoding) {
  std::optional<bool> named, wildcard;
  while (!accept_encoding.empty()) {
    const std::size_t comma = accept_encoding.find(',');
    const std::string_view member = accept_encoding.substr(0, comma);
    accept_encoding = comma == std::string_view::npos ? std::string_view{} : accept_encoding.substr(comma + 1);
    const std::size_t semicolon = member.find(';');
    const std::string_view coding = trim(member.substr(0, semicolon));
    const std::string_view parameters = semicolon == std::string_view::npos ? std::string_view{} : member.substr(semicolon);
    if (equals_ignoring_case(coding, "br")) {
      named = acceptable(parameters);
    } else if (coding == "*") {
      wildcard = acceptable(parameters);
    }
  }
  // A named "br" outranks the wildcard whatever their order: "*;q=1, br;q=0" gives false, "*"
  // alone gives true, and an empty header gives false.
  return named.value_or(wildcard.value_or(false));
}

}  // namespace orlenta::content
