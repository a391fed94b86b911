#include "core/FileNameCheck.h"

#include <algorithm>

#include "core/Utf8.h"

namespace {

// How many different characters a sentence names before it says how many
// more there are.
constexpr std::size_t kListedCharacters = 8;

bool IsWindowsReserved(char32_t c) {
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

bool BreaksLines(char32_t c) {
  return c == 0x2028U || c == 0x2029U || IsNoncharacter(c);
}

// The characters in the order of their first appearance, without repeats.
class TCharacterList {
 public:
  void Add(char32_t c) {
    if (std::find(characters_.begin(), characters_.end(), c) == characters_.end()) {
      if (characters_.size() < kListedCharacters) {
        characters_.push_back(c);
      } else {
        ++more_;
      }
    }
  }
  bool Empty() const { return characters_.empty(); }

  // "\"?\"", "\"?\" and \"*\"", "\"?\", \"*\" and U+0009", ... "and 3 more".
  std::string Text() const {
    std::string text;
    for (std::size_t i = 0; i < characters_.size(); ++i) {
      if (i > 0) {
        text += i + 1 == characters_.size() && more_ == 0 ? " and " : ", ";
      }
      text += DescribeCharacter(characters_[i]);
    }
    if (more_ > 0) {
      text += " and " + std::to_string(more_) + " more";
    }
    return text;
  }

 private:
  std::vector<char32_t> characters_;
  std::size_t more_ = 0;
};

bool IsDeviceName(std::string_view fileName) {
  const std::string_view stem = fileName.substr(0, fileName.find('.'));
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

// "The file name is 394 bytes long in UTF-8, 139 more than the 255 that ...".
std::string Length(std::size_t count, std::size_t limit, const char* measure, const char* systems) {
  return "The file name is " + std::to_string(count) + " " + measure + ", " +
         std::to_string(count - limit) + " more than the " + std::to_string(limit) + " that " +
         systems + " allow.";
}

}  // namespace

std::vector<std::string> CheckFileName(std::string_view name, std::string_view extension) {
  std::vector<std::string> problems;
  if (name.empty()) {
    problems.emplace_back("The name is empty.");
  }
  std::string fileName(name);
  fileName += extension;

  TCharacterList forbidden;
  TCharacterList windows;
  TCharacterList lineBreaking;
  bool malformed = false;
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < fileName.size();) {
    const TUtf8Char c = static_cast<unsigned char>(fileName[pos]) < 0x80U
                            ? TUtf8Char{static_cast<unsigned char>(fileName[pos]), 1, true}
                            : DecodeUtf8Char(fileName, pos);
    pos += c.size;
    units += c.valid && c.code > 0xFFFFU ? 2 : 1;
    if (!c.valid) {
      malformed = true;
    } else if (c.code == '/' || c.code == 0) {
      forbidden.Add(c.code);
    } else if (IsWindowsReserved(c.code)) {
      windows.Add(c.code);
    } else if (BreaksLines(c.code)) {
      lineBreaking.Add(c.code);
    }
  }

  if (fileName.size() > kMaxFileNameBytes) {
    problems.push_back(Length(fileName.size(), kMaxFileNameBytes, "bytes long in UTF-8",
                              "ext4, btrfs, XFS, ZFS and APFS"));
  }
  if (units > kMaxFileNameUnits) {
    problems.push_back(Length(units, kMaxFileNameUnits, "UTF-16 units long", "NTFS and exFAT"));
  }
  if (!forbidden.Empty()) {
    problems.push_back("It holds " + forbidden.Text() + ", which no file system allows in a name.");
  }
  if (!windows.Empty()) {
    problems.push_back("It holds " + windows.Text() +
                       ", which Windows and the drives and shares it reads refuse.");
  }
  if (!lineBreaking.Empty()) {
    problems.push_back("It holds " + lineBreaking.Text() +
                       ", which break the name into lines or change when it is copied.");
  }
  if (malformed) {
    problems.emplace_back("It holds bytes that are not UTF-8, which many file systems refuse.");
  }
  if (!fileName.empty() && (fileName.back() == '.' || fileName.back() == ' ')) {
    problems.push_back(std::string("The file name ends with ") +
                       (fileName.back() == '.' ? "a full stop" : "a blank") +
                       ", which Windows drops.");
  }
  if (IsDeviceName(fileName)) {
    problems.push_back("\"" + fileName.substr(0, fileName.find('.')) +
                       "\" is a Windows device name, which no file may have.");
  }
  return problems;
}

std::string_view FileExtension(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos || dot == 0) {
    return {};
  }
  return fileName.substr(dot);
}
