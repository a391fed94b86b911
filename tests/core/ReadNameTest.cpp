/*
 * Checks ReadName, which takes a book's file name apart into a description or says why it is not
 * one. Two tests use fixed names. The third makes 100000 random books, composes a name for each
 * with ComposeName, reads it back and composes again; the two names must be equal. TRandomBook
 * draws its text through the oracle's character rules, so the books hold only what the fields
 * would let in.
 */
#include "ReadName.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ComposeName.h"
#include "FilterOracle.h"
#include "Utf8.h"

namespace {

TEST(ReadNameTest, ReadsEachPartOfAName) {
  const TNameReading widgets = ReadName(
      "Smith J.K., Brown A. Theory of Widgets (2ed., Acme Press, 1987)(T)(600dpi)(312s)_Wdg_");
  EXPECT_EQ(widgets.problem, "");
  const TBookDescription& w = widgets.book;
  EXPECT_EQ(w.Authors[0], "Smith J.K.");
  EXPECT_EQ(w.Authors[1], "Brown A.");
  EXPECT_EQ(w.TitleLines, std::vector<std::string>{"Theory of Widgets"});
  EXPECT_EQ(w.Edition, 2);
  EXPECT_EQ(w.Publisher, "Acme Press");
  EXPECT_EQ(w.Year, 1987);
  EXPECT_TRUE(w.Ocr);
  EXPECT_EQ(w.Dpi, "600");
  EXPECT_EQ(w.Pages, 312);
  EXPECT_EQ(w.TopicCode, "Wdg");

  // A Russian book comes back in the Latin letters of its name.
  const TNameReading russian = ReadName(
      "Ivanov I.I., i dr. (red.) (_Ivanov I.I._) Teoriya chisel.. zadachi (3e izd.)(ru)(L)(C)");
  EXPECT_EQ(russian.problem, "");
  // "(red.)" gives the editor, "i dr." the others, "(_..._)" the transcription and "3e izd." the
  // edition. The two full stops within the title do not split it into two lines.
  const TBookDescription& r = russian.book;
  EXPECT_EQ(r.Language, blRussian);
  EXPECT_EQ(r.Role, crEditor);
  EXPECT_TRUE(r.AndOthers);
  EXPECT_EQ(r.Authors[0], "Ivanov I.I.");
  EXPECT_EQ(r.Authors[1], "");
  EXPECT_EQ(r.Transcriptions[0], "Ivanov I.I.");
  EXPECT_EQ(r.TitleLines, std::vector<std::string>{"Teoriya chisel.. zadachi"});
  EXPECT_EQ(r.Edition, 3);
  EXPECT_TRUE(r.Landscape && r.Color && !r.Ocr);

  // A tag before the publication block is the title's own text.
  const TNameReading title = ReadName("Memoirs (L) (1990)");
  // Only tags after "(1990)" would count, so "(L)" stays in the title and Landscape stays false.
  EXPECT_EQ(title.problem, "");
  EXPECT_FALSE(title.book.Landscape);
  EXPECT_EQ(title.book.TitleLines, std::vector<std::string>{"Memoirs (L)"});
  EXPECT_EQ(title.book.Year, 1990);
}

TEST(ReadNameTest, SaysWhereANameLeavesTheConvention) {
  // For the names with stray blanks, the problem quotes the name that the convention would write.
  const struct {
    const char* name;
    const char* problem;
  } cases[] = {
      {"", "the name is empty"},
      {"IMG_1234", "not a book's name: the title takes no \"_\""},
      {"Two  blanks",
       "not a book's name as the convention writes it, which would be \"Two blanks\""},
      {"Trailing blank ",
       "not a book's name as the convention writes it, which would be "
       "\"Trailing blank\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadName(c.name).problem, c.problem) << c.name;
  }
}

// Characters a field lets through, picked from a pool of Latin, Cyrillic
// and other letters, digits, blanks and symbols, blanks and letters most.
class TRandomBook {
 public:
  // The pool gets 95 printable ASCII characters, 64 Cyrillic letters and 5 others.
  explicit TRandomBook(std::uint32_t seed) : random_(seed) {
    for (char32_t c = 0x20; c < 0x7F; ++c) {
      pool_.push_back(c);
    }
    for (char32_t c = U'А'; c <= U'я'; ++c) {
      pool_.push_back(c);
    }
    for (const char32_t c : {U'ё', U'é', U'ü', U'і', U'ß'}) {
      pool_.push_back(c);
    }
  }

  // Draws until the text has a random length from 0 to most. Characters the field refuses are
  // dropped and drawn again, so the field must admit some of them or the loop would not end.
  std::string Text(TTextField field, bool russian, std::size_t most) {
    std::string text;
    // Counted in bytes: a two-byte letter added one byte short of the length makes the text one
    // byte longer than it.
    const std::size_t length = random_() % (most + 1);
    while (text.size() < length) {
      char32_t c = 0;
      // A quarter of the draws are blanks, a quarter are letters of the alphabet asked for, and
      // half come from the pool.
      switch (random_() % 4) {
        case 0:
          c = U' ';
          break;
        case 1:
          c = russian ? U'а' + random_() % 32 : U'a' + random_() % 26;
          break;
        default:
          c = pool_[random_() % pool_.size()];
      }
      if (PassesCharacterTests(field, russian, c)) {
        AppendUtf8(text, c);
      }
    }
    return text;
  }

  TBookDescription Book() {
    TBookDescription d;
    // Covers the indexes 0 to 7.
    d.Language = static_cast<TBookLanguage>(random_() % 8);
    const bool russian = d.Language == blRussian;
    d.Role = random_() % 3 == 0 ? crEditor : crAuthor;
    // Numbered fields are filled in order, as the window lets them be.
    const std::size_t authors = random_() % 5;
    for (std::size_t i = 0; i < authors; ++i) {
      // The index serves as the field, which needs the four author fields to be the first values
      // of TTextField, in order.
      d.Authors[i] = Text(static_cast<TTextField>(i), russian, 20);
    }
    const std::size_t transcriptions = random_() % 3 == 0 ? random_() % 5 : 0;
    for (std::size_t i = 0; i < transcriptions; ++i) {
      // Transcriptions take Latin letters even in a Russian book, hence false here and for the
      // topic below.
      d.Transcriptions[i] = Text(TTextField::Transcription1, false, 20);
    }
    d.AndOthers = random_() % 4 == 0;
    d.TitleLines = {Text(TTextField::Title, russian, 60)};
    d.Publisher = random_() % 2 == 0 ? Text(TTextField::Publisher, russian, 20) : "";
    // Half of the books get a year from 0 to 2050, the others 0.
    d.Year = random_() % 2 == 0 ? static_cast<int>(random_() % 2051) : 0;
    d.Pages = random_() % 2 == 0 ? static_cast<int>(random_() % 10000) : 0;
    d.Edition = random_() % 3 == 0 ? 1 + static_cast<int>(random_() % 99) : 1;
    d.Dpi = random_() % 2 == 0 ? std::string(kDpiSamples[random_() % std::size(kDpiSamples)]) : "";
    d.TopicCode = random_() % 3 == 0 ? Text(TTextField::Topic, false, 6) : "";
    d.Landscape = random_() % 4 == 0;
    d.Ocr = random_() % 4 == 0;
    d.Color = random_() % 4 == 0;
    d.Kromsated = random_() % 4 == 0;
    return d;
  }

 private:
  static constexpr const char* kDpiSamples[] = {"100", "300", "600", "1200"};
  // Numbers are taken with % rather than a standard distribution, whose results differ between
  // libraries, so a seed gives the same books everywhere.
  std::mt19937 random_;
  std::vector<char32_t> pool_;
};

// The property the reader keeps: a book's name, read back, is the name of
// the book read.
TEST(ReadNameTest, EveryComposedNameReadsBackToABookOfTheSameName) {
  // New in each run and printed on failure; putting the printed number here brings the same books
  // back.
  const std::uint32_t seed = std::random_device()();
  TRandomBook books(seed);
  std::size_t read = 0;
  for (int i = 0; i < 100000; ++i) {
    const TBookDescription book = books.Book();
    const std::string name = ComposeName(book);
    // An empty name is reported as a problem by ReadName, so such books are passed over and not
    // counted.
    if (name.empty()) {
      continue;
    }
    const TNameReading reading = ReadName(name);
    ASSERT_EQ(reading.problem, "") << "seed " << seed << ": " << name;
    // Names are compared, not books: a Russian title comes back in Latin letters, so the book read
    // can differ from the one composed.
    ASSERT_EQ(ComposeName(reading.book), name) << "seed " << seed;
    ++read;
  }
  // Fails if 10000 or more books were passed over, so the loop cannot succeed by testing next to
  // nothing.
  EXPECT_GT(read, 90000U);
}

}  // namespace
