/*
 * Tells what keeps a name from being a file name, in one walk over the name and its extension
 * together. CheckFileName passes over harmless ASCII by a table and decodes the rest, handing each
 * character at fault to one of three collectors while it counts UTF-16 units. The problems about
 * characters and length are put in the list after the walk, so their order does not depend on
 * where in the name they stand. Two small functions at the end cut an extension and a file name
 * out of a longer text.
 */
#include "FileNameCheck.h"

#include <algorithm>
#include <array>

#include "Utf8.h"

namespace {

// How much of the name before the first character at fault a problem keeps.
constexpr std::size_t kCharactersBefore = 20;

// NUL is left out of the control codes here, because CheckFileName reports it with "/" as
// forbidden everywhere.
constexpr bool IsWindowsReserved(char32_t c) {
  switch (c) {
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
      return true;
    default:
      return c >= 1 && c <= 31;
  }
}

// The ASCII characters every file system takes, looked up at once.
constexpr std::array<bool, 0x80> kTakenAscii = [] {
  std::array<bool, 0x80> taken{};
  for (char32_t c = 0; c < taken.size(); ++c) {
    taken[c] = c != '/' && c != 0 && !IsWindowsReserved(c);
  }
  return taken;
}();

// Every such character is at U+2028 or above.
bool BreaksLines(char32_t c) {
  return c >= 0x2028U && (c == 0x2028U || c == 0x2029U || IsNoncharacter(c));
}

// The text of at most `kCharactersBefore` characters that ends at byte `end`,
// from the start of a word: "Theory of Everything", not "eory of Everything".
std::string TextBefore(std::string_view text, std::size_t end) {
  std::size_t start = end;
  for (std::size_t count = 0; start > 0 && count < kCharactersBefore; ++count) {
    --start;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so stepping over them keeps the start
    // from falling inside one.
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0U) == 0x80U) {
      --start;
    }
  }
  // The cut fell inside a word, so the start moves past the next blank. When there is no blank
  // before `end`, the cut stays: one word of 30 characters keeps its last 20.
  if (start > 0 && text[start - 1] != ' ') {
    const std::size_t blank = text.find(' ', start);
    if (blank < end) {
      start = blank + 1;
    }
  }
  return std::string(text.substr(start, end - start));
}

TFileNameProblem Problem(TFileNameProblemKind kind, std::size_t length = 0, std::size_t limit = 0) {
  TFileNameProblem problem;
  problem.kind = kind;
  problem.length = length;
  problem.limit = limit;
  return problem;
}

// Gathers the characters of one kind of problem as the name is read.
class TCharacterProblem {
 public:
  explicit TCharacterProblem(TFileNameProblemKind kind) : problem_(Problem(kind)) {}

  void Add(char32_t c, std::string_view text, std::size_t pos) {
    std::vector<char32_t>& characters = problem_.characters;
    if (std::find(characters.begin(), characters.end(), c) != characters.end()) {
      return;
    }
    // The text before is taken once, while the list is still empty, so it belongs to the first
    // character at fault.
    if (characters.empty()) {
      problem_.before = TextBefore(text, pos);
    }
    if (characters.size() < kListedCharacters) {
      characters.push_back(c);
    } else {
      ++problem_.moreCharacters;
    }
  }

  // Moves the problem out, so a collector is good for one call; one that met no character adds
  // nothing.
  void AddTo(std::vector<TFileNameProblem>& problems) {
    if (!problem_.characters.empty()) {
      problems.push_back(std::move(problem_));
    }
  }

 private:
  TFileNameProblem problem_;
};

// Compares without regard to ASCII letter case: "com1" is a device name, "COM0" and "COM10" are
// not.
bool IsDeviceName(std::string_view stem) {
  if (stem.size() > 4) {
    return false;
  }
  std::string upper(stem);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL") {
    return true;
  }
  return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
         upper[3] >= '1' && upper[3] <= '9';
}

}  // namespace

std::vector<TFileNameProblem> CheckFileName(std::string_view name, std::string_view extension) {
  using Kind = TFileNameProblemKind;
  std::vector<TFileNameProblem> problems;
  // An empty name does not end the check: the extension still goes through the tests below.
  if (name.empty()) {
    problems.push_back(Problem(Kind::Empty));
  }
  std::string fileName(name);
  fileName += extension;

  TCharacterProblem forbidden(Kind::ForbiddenEverywhere);
  TCharacterProblem windows(Kind::ReservedOnWindows);
  TCharacterProblem lineBreaking(Kind::BreaksLines);
  bool malformed = false;
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < fileName.size();) {
    // Most characters of a name are ASCII that every file system takes.
    const auto byte = static_cast<unsigned char>(fileName[pos]);
    if (byte < kTakenAscii.size() && kTakenAscii[byte]) {
      ++units;
      ++pos;
      continue;
    }
    const TUtf8Char c = DecodeUtf8Char(fileName, pos);
    // A character above U+FFFF takes two UTF-16 units, a surrogate pair; a malformed sequence is
    // counted as one.
    units += c.valid && c.code > 0xFFFFU ? 2 : 1;
    if (!c.valid) {
      malformed = true;
    } else if (c.code == '/' || c.code == 0) {
      forbidden.Add(c.code, fileName, pos);
    } else if (IsWindowsReserved(c.code)) {
      windows.Add(c.code, fileName, pos);
    } else if (BreaksLines(c.code)) {
      lineBreaking.Add(c.code, fileName, pos);
    }
    pos += c.size;
  }

  // Bytes and units are separate limits: 130 Cyrillic letters with ".djvu" make 265 bytes, which
  // is too many, but 135 units, which is not.
  if (fileName.size() > kMaxFileNameBytes) {
    problems.push_back(Problem(Kind::TooManyBytes, fileName.size(), kMaxFileNameBytes));
  }
  if (units > kMaxFileNameUnits) {
    problems.push_back(Problem(Kind::TooManyUnits, units, kMaxFileNameUnits));
  }
  forbidden.AddTo(problems);
  windows.AddTo(problems);
  lineBreaking.AddTo(problems);
  if (malformed) {
    problems.push_back(Problem(Kind::NotUtf8));
  }
  // The extension is part of what is tested, so a name that ends with a full stop passes here when
  // ".djvu" follows it.
  if (fileName.ends_with('.')) {
    problems.push_back(Problem(Kind::EndsWithFullStop));
  } else if (fileName.ends_with(' ')) {
    problems.push_back(Problem(Kind::EndsWithBlank));
  }
  // The stem ends at the first full stop, not the last: "con.tar.gz" gives "con". Without a full
  // stop it is the whole name.
  const std::string_view stem = std::string_view(fileName).substr(0, fileName.find('.'));
  if (IsDeviceName(stem)) {
    TFileNameProblem device = Problem(Kind::DeviceName);
    // The stem is a view of the local `fileName`, so the problem takes a copy, with the letter
    // case as written.
    device.text = stem;
    problems.push_back(std::move(device));
  }
  return problems;
}

std::string_view FileExtension(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  // A full stop at the start marks a hidden file, not an extension: ".profile" has none, while
  // "book.tar.gz" gives ".gz".
  if (dot == std::string_view::npos || dot == 0) {
    return {};
  }
  return fileName.substr(dot);
}

std::string_view FileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
