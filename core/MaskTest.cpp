/*
 * Matches text against a wildcard mask in two stages. ParseMask turns the whole mask into tokens,
 * with ParseSet reading each bracketed set, and MaskTest then walks the text over those tokens,
 * asking MatchesOne about one character at a time. Case is ignored by folding ASCII letters on
 * both sides: the mask's while parsing, the text's while comparing.
 */
#include "MaskTest.h"

#include <utility>
#include <vector>

#include "Utf8.h"

namespace {

constexpr int kMaxStarRuns = 30;

enum class TTokenKind { Star, AnyChar, Literal, Set };

struct TRange {
  char32_t first;
  char32_t last;
};

struct TToken {
  TTokenKind kind = TTokenKind::Literal;
  TUtf8Char literal{0, 1, true};
  std::vector<TRange> ranges;
  bool inverted = false;
};

char32_t FoldCase(char32_t code) {
  return (code >= U'a' && code <= U'z') ? code - 0x20U : code;
}

std::string_view UpToNul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

// Reads the members of a set; `pos` is just past "[" and ends just past "]".
TToken ParseSet(std::string_view mask, std::size_t& pos) {
  TToken token;
  token.kind = TTokenKind::Set;
  // Only a "!" directly after the bracket inverts; later it is an ordinary member.
  if (pos < mask.size() && mask[pos] == '!') {
    token.inverted = true;
    ++pos;
  }
  bool anyMember = false;
  TUtf8Char last{0, 1, false};
  while (true) {
    if (pos >= mask.size()) {
      throw EMaskException("Unclosed set in mask");
    }
    // Decoding whole characters lets a set hold non-ASCII members and ranges.
    const TUtf8Char member = DecodeUtf8Char(mask, pos);
    pos += member.size;
    if (member.valid && member.code == U']') {
      if (!anyMember) {
        throw EMaskException("Empty set in mask");
      }
      return token;
    }
    const bool dash = member.valid && member.code == U'-';
    if (dash && !anyMember) {
      throw EMaskException("Range without a start in mask");
    }
    // A "-" just before the closing "]" is an ordinary member.
    if (dash && pos < mask.size() && mask[pos] != ']') {
      // The start of the range is already a member of its own, so "a-z" yields A to A and then A
      // to Z. An invalid byte at either end drops the range but not the rest of the set.
      const TUtf8Char end = DecodeUtf8Char(mask, pos);
      pos += end.size;
      if (last.valid && end.valid) {
        token.ranges.push_back({FoldCase(last.code), FoldCase(end.code)});
      }
      last = end;
      continue;
    }
    if (member.valid) {
      token.ranges.push_back({FoldCase(member.code), FoldCase(member.code)});
    }
    last = member;
    anyMember = true;
  }
}

std::vector<TToken> ParseMask(std::string_view mask) {
  std::vector<TToken> tokens;
  int starRuns = 0;
  std::size_t pos = 0;
  while (pos < mask.size()) {
    const TUtf8Char c = DecodeUtf8Char(mask, pos);
    pos += c.size;
    TToken token;
    if (c.valid && c.code == U'*') {
      // Neighbouring stars become one token, so "a**b" counts as a single run towards the limit.
      if (!tokens.empty() && tokens.back().kind == TTokenKind::Star) {
        continue;
      }
      if (++starRuns > kMaxStarRuns) {
        throw EMaskException("Too many wildcards in mask");
      }
      token.kind = TTokenKind::Star;
    } else if (c.valid && c.code == U'?') {
      token.kind = TTokenKind::AnyChar;
    } else if (c.valid && c.code == U'[') {
      token = ParseSet(mask, pos);
    } else {
      token.literal = c;
      token.literal.code = FoldCase(c.code);
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

bool InSet(const TToken& token, char32_t code) {
  for (const TRange& range : token.ranges) {
    if (code >= range.first && code <= range.last) {
      return true;
    }
  }
  return false;
}

bool MatchesOne(const TToken& token, const TUtf8Char& c) {
  switch (token.kind) {
    case TTokenKind::AnyChar:
      return true;
    case TTokenKind::Literal:
      return c.valid && token.literal.valid && FoldCase(c.code) == token.literal.code;
    case TTokenKind::Set:
      // The validity test applies to inverted sets too, so an invalid byte never matches "[!...]".
      return c.valid && InSet(token, FoldCase(c.code)) != token.inverted;
    case TTokenKind::Star:
      break;
  }
  return false;
}

}  // namespace

bool MaskTest(std::string_view text, std::string_view mask) {
  // The whole mask is parsed before any matching, so a malformed one throws even when the text is
  // empty.
  const std::vector<TToken> tokens = ParseMask(UpToNul(mask));
  text = UpToNul(text);

  // Greedy matching that returns to the last star on a mismatch: every token
  // but a star takes exactly one character, so this finds a match if any exists.
  std::size_t textPos = 0;
  std::size_t tokenIndex = 0;
  // An index past the last token means that no star has been met yet.
  std::size_t starIndex = tokens.size();
  std::size_t starTextPos = 0;
  while (textPos < text.size()) {
    if (tokenIndex < tokens.size() && tokens[tokenIndex].kind == TTokenKind::Star) {
      starIndex = tokenIndex++;
      starTextPos = textPos;
      continue;
    }
    const TUtf8Char c = DecodeUtf8Char(text, textPos);
    if (tokenIndex < tokens.size() && MatchesOne(tokens[tokenIndex], c)) {
      textPos += c.size;
      ++tokenIndex;
      continue;
    }
    if (starIndex == tokens.size()) {
      return false;
    }
    // The last star takes one character more and matching resumes behind it. With "*ab" on "aab",
    // the first "a" matches, the second fails against "b", the star takes the first "a", and "ab"
    // then matches. Running out of tokens with text left comes here as well.
    tokenIndex = starIndex + 1;
    starTextPos += DecodeUtf8Char(text, starTextPos).size;
    textPos = starTextPos;
  }
  // Stars may match nothing, so those left at the end are skipped; any other token left over means
  // no match.
  while (tokenIndex < tokens.size() && tokens[tokenIndex].kind == TTokenKind::Star) {
    ++tokenIndex;
  }
  return tokenIndex == tokens.size();
}
