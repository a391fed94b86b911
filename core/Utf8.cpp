/*
 * Decodes, encodes, counts and cuts UTF-8 by hand, with no state kept between calls. Reading goes
 * through DecodeUtf8Char in the header, which takes ASCII and well-formed two-byte characters
 * itself and passes the rest to DecodeUtf8Sequence here. A malformed sequence costs one byte, so a
 * reader that steps by the returned size always moves on and tries again at the next byte.
 */
#include "Utf8.h"

#include <array>
#include <cstdio>

namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0U) == 0x80U;
}

}  // namespace

void CutAtCharacter(std::string& text, std::size_t most) {
  if (text.size() <= most) {
    return;
  }
  std::size_t end = most;
  // text[end] is the first byte to go, so a continuation byte there means the cut splits a
  // character. 61 D0 99 cut to 2 backs up from 99 to D0 and keeps 61.
  while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end]))) {
    --end;
  }
  text.resize(end);
}

TUtf8Char DecodeUtf8Sequence(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  const TUtf8Char invalid{lead, 1, false};
  std::size_t size = 0;
  char32_t code = 0;
  // The second byte's range narrows for four leads: E0 and F0 would otherwise admit overlong
  // forms, ED the surrogates, and F4 values past U+10FFFF.
  unsigned char low = 0x80U;
  unsigned char high = 0xBFU;
  if (lead >= 0xC2U && lead <= 0xDFU) {
    size = 2;
    code = lead & 0x1FU;
  } else if (lead >= 0xE0U && lead <= 0xEFU) {
    size = 3;
    code = lead & 0x0FU;
    if (lead == 0xE0U) {
      low = 0xA0U;
    } else if (lead == 0xEDU) {
      high = 0x9FU;
    }
  } else if (lead >= 0xF0U && lead <= 0xF4U) {
    size = 4;
    code = lead & 0x07U;
    if (lead == 0xF0U) {
      low = 0x90U;
    } else if (lead == 0xF4U) {
      high = 0x8FU;
    }
  } else {
    return invalid;
  }
  if (text.size() - pos < size) {
    return invalid;
  }
  const auto second = static_cast<unsigned char>(text[pos + 1]);
  if (second < low || second > high) {
    return invalid;
  }
  // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
  code = (code << 6U) | (second & 0x3FU);
  for (std::size_t i = 2; i < size; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(next)) {
      return invalid;
    }
    code = (code << 6U) | (next & 0x3FU);
  }
  return {code, size, true};
}

bool IsScalarValue(char32_t code) {
  return code < 0xD800U || (code > 0xDFFFU && code <= 0x10FFFFU);
}

void AppendUtf8(std::string& out, char32_t code) {
  if (!IsScalarValue(code)) {
    code = 0xFFFDU;
  }
  if (code < 0x80U) {
    out += static_cast<char>(code);
  } else if (code < 0x800U) {
    out += static_cast<char>(0xC0U | (code >> 6U));
    out += static_cast<char>(0x80U | (code & 0x3FU));
  } else if (code < 0x10000U) {
    out += static_cast<char>(0xE0U | (code >> 12U));
    out += static_cast<char>(0x80U | ((code >> 6U) & 0x3FU));
    out += static_cast<char>(0x80U | (code & 0x3FU));
  } else {
    out += static_cast<char>(0xF0U | (code >> 18U));
    out += static_cast<char>(0x80U | ((code >> 12U) & 0x3FU));
    out += static_cast<char>(0x80U | ((code >> 6U) & 0x3FU));
    out += static_cast<char>(0x80U | (code & 0x3FU));
  }
}

std::size_t CountChars(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += DecodeUtf8Char(text, pos).size) {
    ++count;
  }
  return count;
}

bool IsNoncharacter(char32_t code) {
  // The mask drops the plane and the lowest bit, so 0x1FFFE and 0x1FFFF both give 0xFFFE.
  return (code >= 0xFDD0U && code <= 0xFDEFU) || (code & 0xFFFEU) == 0xFFFEU;
}

std::string DescribeCharacter(char32_t code) {
  const bool control = code < 0x20U || (code >= 0x7FU && code < 0xA0U);
  if (control || code == 0x2028U || code == 0x2029U || IsNoncharacter(code)) {
    // The longest result, U+ and eight digits, fits with its terminator.
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "U+%04X", static_cast<unsigned>(code));
    return text.data();
  }
  if (code == '"') {
    return "'\"'";
  }
  std::string text = "\"";
  AppendUtf8(text, code);
  return text + "\"";
}
