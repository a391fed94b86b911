/*
 * Checks how ComposeName turns a TBookDescription into a one-line name. The parts come in a fixed
 * order: authors with their marks, transcriptions, title, a block of edition, publisher and year,
 * then tags and the topic code. Most tests are tables run through CheckCases, which fills a fresh
 * description for each row. TitleIsMissing is held to the same title rules, random descriptions
 * are compared with the result of LiteralCompose, and one very long input checks the clean-ups at
 * size.
 */
#include "ComposeName.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "LiteralCompose.h"
#include "Title.h"

namespace {

// A row sets only the fields it is about, so its expected text also relies on the defaults of
// TBookDescription: with nothing set, the name is empty.
struct TComposeCase {
  const char* what;
  std::function<void(TBookDescription&)> fill;
  std::string expected;
};

void CheckCases(const std::vector<TComposeCase>& cases) {
  for (const TComposeCase& c : cases) {
    // Made anew inside the loop, so that nothing one row sets can leak into the next.
    TBookDescription d;
    c.fill(d);
    EXPECT_EQ(ComposeName(d), c.expected) << c.what;
  }
}

TEST(ComposeNameTest, WorkedExamples) {
  CheckCases({
      {"English authors with every tag",
       [](TBookDescription& d) {
         // There are four author slots. The empty ones at the end leave no comma, and the blank
         // between initials goes: "Smith J. K." becomes "Smith J.K.".
         d.Authors = {"Smith J. K.", "Brown A.", "", ""};
         d.TitleLines = {"Theory of Widgets.", ""};
         d.Year = 1987;
         d.Pages = 312;
         d.Dpi = "600";
         d.Publisher = "Acme Press";
         d.Edition = 2;
         d.TopicCode = "Wdg";
         // The order of the assignments does not matter: this flag is set last, yet its (T) is
         // printed before (600dpi) and (312s).
         d.Ocr = true;
       },
       "Smith J.K., Brown A. Theory of Widgets (2ed., Acme Press, 1987)(T)(600dpi)(312s)_Wdg_"},
      {"Russian editor with a transcription",
       [](TBookDescription& d) {
         // The language picks more than the (ru) tag: it also changes "et al." to "i dr.", the
         // editor mark to "(red.)" and "3ed." to "3e izd.".
         d.Language = blRussian;
         d.Role = crEditor;
         d.Authors[0] = "Иванов И. И.";
         // The transcription does not replace the author, who is transliterated as well; it
         // follows the editor mark in a block of its own.
         d.Transcriptions[0] = "Ivanov I. I.";
         d.AndOthers = true;
         // A colon turns into two full stops and the blank after it stays, so "чисел: задачи"
         // becomes "chisel.. zadachi". Closing up after full stops is for names, not for titles.
         d.TitleLines = {"Теория чисел: задачи"};
         d.Edition = 3;
         d.Landscape = true;
         d.Color = true;
       },
       "Ivanov I.I., i dr. (red.) (_Ivanov I.I._) Teoriya chisel.. zadachi (3e izd.)(ru)(L)(C)"},
      {"German book with a year",
       [](TBookDescription& d) {
         d.Language = blGerman;
         d.Authors[0] = "Weber K.";
         d.TitleLines = {"Grundlagen der Optik"};
         d.Year = 2001;
       },
       "Weber K. Grundlagen der Optik (2001)(de)"},
      {"French editors",
       [](TBookDescription& d) {
         d.Language = blFrench;
         // French takes "(red.)" for its editors, even for two of them, but keeps the English
         // "2ed." for the edition. The two wordings do not go by the same set of languages.
         d.Role = crEditor;
         d.Authors = {"Martin P.", "Roux L.", "", ""};
         d.TitleLines = {"Cours de chimie"};
         d.Year = 1995;
         d.Publisher = "Lumen";
         d.Edition = 2;
         d.Pages = 480;
         d.Dpi = "300";
         d.Kromsated = true;
       },
       "Martin P., Roux L. (red.) Cours de chimie (2ed., Lumen, 1995)(fr)(K)(300dpi)(480s)"},
      {"editors with and-others, no language",
       [](TBookDescription& d) {
         d.Role = crEditor;
         d.Authors = {"Lee R.", "Park S.", "", ""};
         d.AndOthers = true;
         d.TitleLines = {"Handbook of Gears"};
       },
       "Lee R., Park S., et al. (eds.) Handbook of Gears"},
  });
}

TEST(ComposeNameTest, AuthorListAndItsMarks) {
  CheckCases({
      {"empty middle entry",
       [](TBookDescription& d) {
         // The list runs up to the last slot in use, so an empty slot inside it still gets its
         // comma.
         d.Authors = {"Stone A.", "", "Gray B.", ""};
       },
       "Stone A., , Gray B."},
      {"a name of blanks counts and is an empty entry",
       [](TBookDescription& d) {
         // The slot is not empty, so it counts, but trimming leaves nothing of it. The list then
         // ends in a comma and a blank, not a full stop, and so one is added: "Stone A., .".
         d.Authors = {"Stone A.", "   ", "", ""};
       },
       "Stone A., ."},
      {"initials lose every blank after a full stop",
       [](TBookDescription& d) { d.Authors[0] = "Smith J.  K."; }, "Smith J.K."},
      {"a blank before a full stop stays in the list",
       [](TBookDescription& d) { d.Authors[0] = "Ivanov I . I."; }, "Ivanov I .I."},
      {"and-others after a full stop",
       [](TBookDescription& d) {
         // The mark looks at how the list ends: after a full stop it is set off with a comma,
         // after any other ending with a blank alone.
         d.Authors[0] = "Smith J.";
         d.AndOthers = true;
       },
       "Smith J., et al."},
      {"and-others without a full stop",
       [](TBookDescription& d) {
         d.Authors[0] = "Smith";
         d.AndOthers = true;
       },
       "Smith et al."},
      {"list closed with a full stop", [](TBookDescription& d) { d.Authors[0] = "Smith"; },
       "Smith."},
      {"and-others with no names", [](TBookDescription& d) { d.AndOthers = true; }, "et al."},
      {"one English editor",
       [](TBookDescription& d) {
         d.Role = crEditor;
         d.Authors[0] = "Lee R.";
       },
       "Lee R. (ed.)"},
      {"a second editor of blanks makes it plural",
       [](TBookDescription& d) {
         d.Role = crEditor;
         // The plural goes by slots in use, not by readable names, so a slot holding a single
         // blank is enough for "(eds.)".
         d.Authors = {"Lee R.", " ", "", ""};
       },
       "Lee R., . (eds.)"},
      {"Russian editor, one name",
       [](TBookDescription& d) {
         d.Language = blRussian;
         d.Role = crEditor;
         d.Authors[0] = "Lee R.";
       },
       "Lee R. (red.) (ru)"},
      {"Ukrainian editors are English-style",
       [](TBookDescription& d) {
         // Ukrainian does not share the Russian wording: two editors get "(eds.)", and the tag is
         // (ua).
         d.Language = blUkrainian;
         d.Role = crEditor;
         d.Authors = {"Lee R.", "Park S.", "", ""};
       },
       "Lee R., Park S. (eds.) (ua)"},
      {"editor mark alone loses its leading blank", [](TBookDescription& d) { d.Role = crEditor; },
       "(ed.)"},
  });
}

TEST(ComposeNameTest, TranscriptionBlock) {
  CheckCases({
      {"two transcriptions, bare comma",
       [](TBookDescription& d) {
         // Transcriptions are joined by a comma without a blank, unlike the authors, who get both.
         d.Transcriptions = {"Ivanov I.", "Petrov P.", "", ""};
       },
       "(_Ivanov I.,Petrov P._)"},
      {"blanks on both sides of full stops go",
       [](TBookDescription& d) {
         d.Authors[0] = "Ivanov I . I.";
         d.Transcriptions[0] = "  Ivanov I . I.  ";
       },
       "Ivanov I .I. (_Ivanov I.I._)"},
      {"gap in the numbering",
       [](TBookDescription& d) {
         // Gaps are kept as in the author list: three empty slots before the last one give three
         // commas.
         d.Transcriptions = {"", "", "", "Roe"};
       },
       "(_,,,Roe_)"},
  });
}

TEST(ComposeNameTest, TitleRules) {
  CheckCases({
      {"two lines are joined without a blank",
       [](TBookDescription& d) {
         // The lines are joined exactly as typed, so a blank between words has to be part of a
         // line. Nothing after the empty third line is used.
         d.TitleLines = {"Theory of", "Widgets", "", "Ignored"};
       },
       "Theory ofWidgets"},
      {"only the last of two full stops goes",
       [](TBookDescription& d) { d.TitleLines = {"Etc.."}; }, "Etc."},
      {"a full stop before a blank stays",
       [](TBookDescription& d) {
         // The full stop that ends a title is dropped only if it is the very last character. Here
         // a blank follows it, so it stays, and that blank merges with the one before "(1990)".
         d.TitleLines = {"Vol. 2. "};
         d.Year = 1990;
       },
       "Vol. 2. (1990)"},
      {"a title below an empty first line is left out",
       [](TBookDescription& d) {
         // An empty first line ends the title at once, whatever stands below it.
         d.TitleLines = {"", "Lost Title"};
         d.Year = 1990;
       },
       "(1990)"},
      {"blank title box",
       [](TBookDescription& d) {
         d.Authors[0] = "Smith J.";
         d.TitleLines = {"  ", " "};
         d.Year = 1990;
       },
       "Smith J. (1990)"},
      {"a colon in an English title", [](TBookDescription& d) { d.TitleLines = {"A: B"}; },
       "A.. B"},
      {"Ukrainian letters pass through", [](TBookDescription& d) { d.TitleLines = {"Їжак і ліс"}; },
       "Їzhak і lіs"},
      {"runs of blanks collapse in the body",
       [](TBookDescription& d) {
         d.TitleLines = {"A   B"};
         d.Publisher = "  Acme   Press ";
       },
       "A B (Acme Press)"},
  });
}

TEST(ComposeNameTest, PublicationBlockAndTags) {
  CheckCases({
      {"nothing at all", [](TBookDescription&) {}, ""},
      {"edition alone", [](TBookDescription& d) { d.Edition = 4; }, "(4ed.)"},
      {"edition and year",
       [](TBookDescription& d) {
         d.Edition = 2;
         d.Year = 1987;
       },
       "(2ed., 1987)"},
      {"publisher alone", [](TBookDescription& d) { d.Publisher = "Acme Press"; }, "(Acme Press)"},
      {"Russian edition with publisher",
       [](TBookDescription& d) {
         d.Language = blRussian;
         d.Edition = 3;
         d.Publisher = "Ozero";
       },
       "(3e izd., Ozero)(ru)"},
      {"Russian edition alone",
       [](TBookDescription& d) {
         d.Language = blRussian;
         d.Edition = 2;
       },
       "(2e izd.)(ru)"},
      {"a publisher of blanks is no publisher",
       [](TBookDescription& d) {
         // Blanks are trimmed before the publisher is judged present, so no stray comma appears
         // before the year.
         d.Publisher = "   ";
         d.Year = 1987;
       },
       "(1987)"},
      {"tags follow the title after one blank",
       [](TBookDescription& d) {
         // With no publication block the tags need a blank after the title; after such a block
         // they follow its bracket directly, as in "(2001)(de)".
         d.Language = blGerman;
         d.Authors[0] = "Weber K.";
         d.TitleLines = {"Grundlagen der Optik"};
       },
       "Weber K. Grundlagen der Optik (de)"},
      {"every language tag in order", [](TBookDescription& d) { d.Language = blSpanish; }, "(es)"},
      {"flags in their fixed order",
       [](TBookDescription& d) {
         // The flags are set here out of order on purpose of the check: the result still reads L,
         // T, C, K.
         d.Kromsated = true;
         d.Color = true;
         d.Ocr = true;
         d.Landscape = true;
         d.Language = blPolish;
       },
       "(pl)(L)(T)(C)(K)"},
      {"topic code untrimmed and never transliterated",
       [](TBookDescription& d) {
         // The topic code goes in raw between its underscores: outer blanks, the Cyrillic letter
         // and the colon all survive, though a title would have each of them changed.
         d.TopicCode = " Щ: ";
         d.Language = blLatin;
       },
       "(la)_ Щ: _"},
      {"empty dpi item", [](TBookDescription& d) { d.Pages = 9999; }, "(9999s)"},
  });
}

// The answer has to match what ComposeName does with the same lines: they are joined up to an
// empty one, a single closing full stop is dropped, and the title is missing if only blanks
// remain. So {".", "."} still leaves one full stop, and " . " keeps its own because a blank
// follows it. A no-break space does not count as blank.
TEST(TitleIsMissingTest, WarnsWheneverTheNameWillCarryNoTitle) {
  const std::pair<std::vector<std::string>, bool> cases[] = {
      {{}, true},
      {{""}, true},
      {{"", ""}, true},
      {{" \t", " "}, true},
      {{"", "Lost Title"}, true},  // the box is not blank, but the title is lost
      {{"."}, true},
      {{" ."}, true},
      {{" ", "."}, true},  // the full stop ends the joined lines
      {{".", "."}, false},
      {{"..", ""}, false},
      {{" . "}, false},
      {{"Title"}, false},
      {{"Title", "", "more"}, false},
      {{" x"}, false},
      {{"\u00A0"}, false},
  };
  for (const auto& [lines, missing] : cases) {
    EXPECT_EQ(TitleIsMissing(lines), missing) << ::testing::PrintToString(lines);
  }
}

TEST(ComposeNameTest, CleanUpsEqualTheirRepeatedReplacements) {
  // The fixed seed makes each run draw the same descriptions, so a failing round can be repeated.
  std::mt19937 random(20261215);
  // Blanks and full stops are listed twice, so half of all picks fall on the characters the
  // clean-ups act on.
  const std::string alphabet[] = {" ", " ", ".", ".", "a", ",", ":", "ж"};
  const auto randomText = [&] {
    std::string text;
    // Lengths run from 0 to 8, so empty texts occur as well.
    const auto length = random() % 9;
    for (unsigned i = 0; i < length; ++i) {
      text += alphabet[random() % std::size(alphabet)];
    }
    return text;
  };
  for (int round = 0; round < 20000; ++round) {
    TBookDescription d;
    // The cast checks nothing, so the values 0 to 7 must all be languages.
    d.Language = static_cast<TBookLanguage>(random() % 8);
    d.Role = random() % 2 == 0 ? crAuthor : crEditor;
    for (std::size_t i = 0; i < 4; ++i) {
      // About a third of the slots are left empty outright, which produces gaps in the numbering.
      d.Authors[i] = random() % 3 == 0 ? "" : randomText();
      d.Transcriptions[i] = random() % 3 == 0 ? "" : randomText();
    }
    d.AndOthers = random() % 2 == 0;
    d.TitleLines = {randomText(), randomText()};
    d.Publisher = randomText();
    d.Year = static_cast<int>(random() % 3) * 1000;
    d.Edition = static_cast<int>(random() % 3);
    d.Pages = static_cast<int>(random() % 2) * 12;
    d.Dpi = random() % 2 == 0 ? "" : randomText();
    d.TopicCode = randomText();
    d.Landscape = random() % 2 == 0;
    d.Ocr = random() % 2 == 0;
    // A change to the rules of composing has to be made on both sides, or this stops at the first
    // round that differs.
    ASSERT_EQ(ComposeName(d), LiteralCompose(d)) << "round " << round;
  }
}

// Runs of millions of blanks and full stops go through the clean-ups; erasing them one at a time
// from the front of a string would take time growing with the square of its length.
TEST(ComposeNameTest, ComposesHugePathologicalInputWithoutCrashing) {
  const std::size_t size = 16 << 20;
  TBookDescription d;
  d.TitleLines = {std::string(size / 2, ' ') + std::string(size / 2, '.')};
  d.Authors[0].reserve(size);
  while (d.Authors[0].size() < size) {
    d.Authors[0] += ". .  Щ";
  }
  d.Transcriptions[0] = std::string(size, ' ') + "." + std::string(size, ' ') + "x";
  const std::string name = ComposeName(d);
  // The blanks after each full stop go and "Щ" becomes "Shch", so ". .  Щ" turns into "..Shch";
  // eleven characters reach into the second repeat.
  EXPECT_EQ(name.substr(0, 11), "..Shch..Shc");
  // The transcription shrinks to ".x". The title loses its leading blanks and one closing full
  // stop, hence size / 2 - 1 of them.
  EXPECT_NE(name.find("(_.x_) " + std::string(size / 2 - 1, '.')), std::string::npos);
  EXPECT_EQ(name.find("  "), std::string::npos);
}

}  // namespace
