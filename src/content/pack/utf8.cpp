/*
 * Checks whether a byte string is well-formed UTF-8. It rejects lead bytes that cannot start a
 * sequence, truncated sequences, overlong encodings, surrogate code points and values above
 * U+10FFFF.
 */
#include "content/pack/utf8.h"

namespace orlenta::content {

bool is_valid_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    int length;
    char32_t code;
    char32_t minimum;
    if ((lead & 0xe0) == 0xc0) {
      length = 2, code = lead & 0x1f, minimum = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
      length = 3, code = lead & 0x0f, minimum = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
      length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
      return false;
    }
    // Length check before any continuation byte is read, so a sequence cut off at the end fails.
    if (text.size() - i < static_cast<std::size_t>(length)) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      code = (code << 6) | (next & 0x3f);
    }
    // Examples: C3 A9 decodes to 0xE9 and passes; C0 80 decodes to 0, below 0x80, and is overlong;
    // ED A0 80 decodes to 0xD800, a surrogate.
    if (code < minimum || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
    i += length;
  }
  return true;
}

}  // namespace orlenta::content
