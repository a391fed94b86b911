/*
 * Checks which problems CheckFileName finds in a name and its extension, and how FileExtension
 * splits a name. The first test turns the problems into English sentences and compares whole
 * lists, so the number, order and wording of the problems all count. The second looks into the
 * problem records themselves, for the characters, lengths and preceding text that the sentences
 * are made from. The extension counts towards the length, but its full stop also shields a name
 * that ends in one.
 */
#include "FileNameCheck.h"

#include "FileNameProblemText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Repeat.h"

namespace {

// The problems as quillory-name reports them.
std::vector<std::string> Sentences(const std::string& name, const std::string& extension) {
  // One sentence for each problem, in the order CheckFileName gives them. No problem gives an
  // empty list, which is what the clean cases expect.
  std::vector<std::string> sentences;
  for (const TFileNameProblem& problem : CheckFileName(name, extension)) {
    sentences.push_back(DescribeFileNameProblem(problem, InEnglish));
  }
  return sentences;
}

struct TCase {
  const char* what;
  std::string name;
  // Holds its own full stop, or is empty for a name without one.
  std::string extension;
  std::vector<std::string> problems;
};

TEST(FileNameCheckTest, FindsEveryProblemThatStopsAPortableName) {
  // Limits are measured on name and extension together: 250 + 5 is 255 and passes, 251 + 5 is 256
  // and fails in bytes and in units. 126 Cyrillic letters take 252 + 5 = 257 bytes but only 131
  // units, so only the byte limit speaks; 64 emoji take 256 + 4 = 260 bytes and 132 units. The
  // case with NUL gives its length, 8, as the string would otherwise end at the NUL. The literal
  // after \xFF is split because "b" would be read as another hex digit.
  const TCase cases[] = {
      {"a clean name", "Smith J.K. Theory of Widgets (1987)(T)_Wdg_", ".djvu", {}},
      {"no extension", "Smith J. Optik", "", {}},
      {"empty", "", ".djvu", {"The name is empty."}},
      {"250 bytes and .djvu", Repeat("a", 250), ".djvu", {}},
      {"251 bytes and .djvu",
       Repeat("a", 251),
       ".djvu",
       {"The file name is 256 bytes long in UTF-8, 1 more than the 255 that ext4, btrfs, XFS, "
        "ZFS and APFS allow.",
        "The file name is 256 UTF-16 units long, 1 more than the 255 that NTFS and exFAT "
        "allow."}},
      // Two bytes, one unit each: the byte limit is reached first.
      {"Cyrillic at the byte limit", Repeat("ж", 125), ".djvu", {}},
      {"Cyrillic past the byte limit",
       Repeat("ж", 126),
       ".djvu",
       {"The file name is 257 bytes long in UTF-8, 2 more than the 255 that ext4, btrfs, XFS, "
        "ZFS and APFS allow."}},
      // Four bytes, two units each: 62 of them are 248 bytes and 124 units.
      {"emoji within both limits", Repeat("😀", 62), ".pdf", {}},
      {"emoji past both limits",
       Repeat("😀", 64),
       ".pdf",
       {"The file name is 260 bytes long in UTF-8, 5 more than the 255 that ext4, btrfs, XFS, "
        "ZFS and APFS allow."}},
      {"a slash and NUL",
       std::string("AC/DC \0x", 8),
       "",
       {"It holds \"/\" and U+0000, which no file system allows in a name."}},
      {"Windows characters, each named once in order",
       "a\\b:c*d?e\"f<g>h|i\tj:k",
       "",
       {"It holds \"\\\", \":\", \"*\", \"?\", '\"', \"<\", \">\", \"|\" and 1 more, which "
        "Windows and the drives and shares it reads refuse."}},
      {"a carriage return",
       "Title\rMore",
       "",
       {"It holds U+000D, which Windows and the drives and shares it reads refuse."}},
      {"line and paragraph separators and noncharacters",
       "a\u2028b\u2029c\uFDD0d\uFFFE\U0001FFFF",
       "",
       {"It holds U+2028, U+2029, U+FDD0, U+FFFE and U+1FFFF, which break the name into lines "
        "or change when it is copied. The first comes after \u201Ca\u201D."}},
      {"a separator that begins the name",
       "\u2028Optik",
       "",
       {"It holds U+2028, which break the name into lines or change when it is copied. The "
        "first begins the name."}},
      {"not noncharacters", "\uFDCF\uFDF0\uFFFD", "", {}},
      {"invalid UTF-8",
       "a\xFF"
       "b",
       "",
       {"It holds bytes that are not UTF-8, which many file systems refuse."}},
      {"a final full stop",
       "Widgets.",
       "",
       {"The file name ends with a full stop, which Windows drops."}},
      {"a full stop before the extension is fine", "Widgets.", ".djvu", {}},
      {"a final blank", "Widgets ", "", {"The file name ends with a blank, which Windows drops."}},
      {"a device name", "con", "", {"\"con\" is a Windows device name, which no file may have."}},
      {"a device name before a full stop",
       "LPT9",
       ".djvu",
       {"\"LPT9\" is a Windows device name, which no file may have."}},
      {"not device names", "CONSOLE", ".djvu", {}},
      {"COM0 is no device", "COM0", ".djvu", {}},
  };
  for (const TCase& c : cases) {
    // The lists are compared whole, so an extra problem fails a case as surely as a lacking one.
    EXPECT_EQ(Sentences(c.name, c.extension), c.problems) << c.what;
  }
}

TEST(FileNameCheckTest, ProblemsCarryWhatWasFound) {
  using Kind = TFileNameProblemKind;
  const std::vector<TFileNameProblem> problems =
      CheckFileName("Smith J. The Theory of Everything\u2029Vol. 2\u2029", ".djvu");
  // The name holds U+2029 twice, yet there is one problem with one character: repeats are not
  // listed again.
  ASSERT_EQ(problems.size(), 1U);
  EXPECT_EQ(problems[0].kind, Kind::BreaksLines);
  EXPECT_EQ(problems[0].characters, std::vector<char32_t>{0x2029U});
  // The first one is found by the text before it, not by an invisible mark.
  EXPECT_EQ(problems[0].before, "Theory of Everything");

  const std::vector<TFileNameProblem> russian = CheckFileName("Жуков\u2028", "");
  // Text shorter than the cut is kept whole, and Cyrillic letters are not split into bytes.
  ASSERT_EQ(russian.size(), 1U);
  EXPECT_EQ(russian[0].before, "Жуков");
  // From the start of a word.
  const std::vector<TFileNameProblem> cut = CheckFileName("Weber K. Optik (Lumen\uFDD0", "");
  // "Weber K. Optik (Lumen" stands before the mark; "Weber" is dropped whole and the rest is kept
  // from "K.".
  ASSERT_EQ(cut.size(), 1U);
  EXPECT_EQ(cut[0].before, "K. Optik (Lumen");

  const std::vector<TFileNameProblem> length = CheckFileName(Repeat("a", 300), ".djvu");
  // In ASCII, bytes and units are the same number, 300 + 5 = 305, so both limits are passed, and
  // the bytes are reported first.
  ASSERT_EQ(length.size(), 2U);
  EXPECT_EQ(length[0].kind, Kind::TooManyBytes);
  EXPECT_EQ(length[0].length, 305U);
  EXPECT_EQ(length[0].limit, 255U);
  EXPECT_EQ(length[1].kind, Kind::TooManyUnits);

  const std::vector<TFileNameProblem> many = CheckFileName("a\\b:c*d?e\"f<g>h|i\tj\x01k", "");
  ASSERT_EQ(many.size(), 1U);
  // Ten different characters are refused here: eight are listed and the tab and U+0001 are only
  // counted, which gives the 2 below.
  EXPECT_EQ(many[0].characters.size(), kListedCharacters);
  EXPECT_EQ(many[0].moreCharacters, 2U);
}

// A full stop at the very start begins no extension, so ".hidden" has none, while one at the very
// end is an extension by itself.
TEST(FileNameCheckTest, ExtensionIsFromTheLastFullStop) {
  EXPECT_EQ(FileExtension("scan.djvu"), ".djvu");
  EXPECT_EQ(FileExtension("Vol. 2.pdf"), ".pdf");
  EXPECT_EQ(FileExtension("scan"), "");
  EXPECT_EQ(FileExtension(".hidden"), "");
  EXPECT_EQ(FileExtension("scan."), ".");
}

}  // namespace
