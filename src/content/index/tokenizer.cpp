/*
 * Splits text into search tokens one code point at a time, keeping a byte offset for slicing and a
 * UTF-16 count for the token offsets. A run opens on a letter or number and closes at the first
 * code point outside L, N and M. Each closed run's value comes from ascii_value when all its bytes
 * are below 0x80, and from unicode_value otherwise.
 */
#include "content/index/tokenizer.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <stdexcept>

namespace orlenta::content::search {
namespace {

constexpr std::uint32_t kLetterOrNumber = U_GC_L_MASK | U_GC_N_MASK;
constexpr std::uint32_t kMark = U_GC_M_MASK;

std::uint32_t category_mask(UChar32 c) { return U_MASK(u_charType(c)); }

bool is_ascii(std::string_view run) {
  for (const char c : run) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// ASCII has no marks and no decompositions, and its lower case is one byte for one: the common
// case needs no ICU call.
std::string ascii_value(std::string_view run) {
  std::string value(run);
  for (char& c : value) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return value;
}

std::string unicode_value(std::string_view run) {
  UErrorCode error = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(error);
  if (U_FAILURE(error)) throw std::runtime_error(std::string("ICU NFD: ") + u_errorName(error));
  const icu::UnicodeString decomposed =
      nfd->normalize(icu::UnicodeString::fromUTF8(icu::StringPiece(run.data(), static_cast<int32_t>(run.size()))), error);
  if (U_FAILURE(error)) throw std::runtime_error(std::string("ICU NFD: ") + u_errorName(error));

  icu::UnicodeString bare;
  for (int32_t i = 0; i < decomposed.length();) {
    const UChar32 c = decomposed.char32At(i);
    // After NFD an accented letter is a base letter plus a mark, so "É" becomes "E" followed by
    // U+0301 and ends as "e".
    if ((category_mask(c) & kMark) == 0) bare.append(c);
    // Steps by UTF-16 units, two for a code point above U+FFFF.
    i += U16_LENGTH(c);
  }
  // Full lower-case mapping of the root locale; Final_Sigma is applied inside the token.
  bare.toLower(icu::Locale::getRoot());
  std::string value;
  bare.toUTF8String(value);
  return value;
}

}  // namespace

std::vector<Token> tokenize(std::string_view text) {
  std::vector<Token> tokens;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  int32_t i = 0;
  std::uint32_t utf16 = 0;
  int32_t run_start = -1;
  std::uint32_t run_start16 = 0;
  auto close_run = [&](int32_t end, std::uint32_t end16) {
    const std::string_view run = text.substr(static_cast<std::size_t>(run_start), static_cast<std::size_t>(end - run_start));
    tokens.push_back({is_ascii(run) ? ascii_value(run) : unicode_value(run), run_start16, end16});
    // Resetting the start lets the next letter or number open a new run.
    run_start = -1;
  };
  while (i < length) {
    const int32_t at = i;
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    if (c < 0) c = 0xFFFD;  // not reached for checked text; counted as one unit, a separator
    const std::uint32_t mask = category_mask(c);
    // A mark continues an open run but cannot open one; "a-b" gives "a" at [0,1) and "b" at [2,3).
    if (run_start >= 0 && (mask & (kLetterOrNumber | kMark)) == 0) close_run(at, utf16);
    if (run_start < 0 && (mask & kLetterOrNumber) != 0) {
      run_start = at;
      run_start16 = utf16;
    }
    // Advanced after the checks, so a closing run ends at this code point's start offset.
    utf16 += U16_LENGTH(c);
  }
  if (run_start >= 0) close_run(length, utf16);
  return tokens;
}

}  // namespace orlenta::content::search
