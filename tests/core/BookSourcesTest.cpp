/*
 * Checks how CrossCheck picks one reading of a field out of those of several sources and says how
 * far to rely on it. The title page is preferred, or the card for a page count; the other readings
 * then confirm or dispute the choice, and two of them together can overrule a misread title page.
 * Besides the readings it takes two flags, the first for a page count and the second for taking
 * the letter case of the catalogue card. The result holds the chosen reading, its certainty and
 * the source that disagrees.
 */
#include "BookSources.h"

#include <gtest/gtest.h>

namespace {

TEST(BookSourcesTest, EachFieldFromTheSourceItPrefers) {
  const TReading title{TSource::TitlePage, "Курс физики", 2, {1}};
  const TReading card{TSource::CatalogueCard, "Курс физики", 3, {4}};
  const TReading otherCard{TSource::CatalogueCard, "Курс общей физики", 3, {4}};
  const TReading cover{TSource::Cover, "Курс физики", 0, {0}};
  const TReading empty{TSource::TitlePage, "", 2, {}};
  // The order of the readings does not matter: the card is listed first in the second case, and
  // the title page is still chosen. In the third the cover agrees with the title page, but the
  // card's differing title makes it Disputed all the same. The page count case uses the same kind
  // of titles, so the flag alone moves the preference to the card.
  const struct {
    const char* label;
    std::vector<TReading> readings;
    bool pageCount;
    TSource source;
    const char* value;
    TCertainty certainty;
    TSource disagreeing;
  } cases[] = {
      {"title page alone",
       {title},
       false,
       TSource::TitlePage,
       "Курс физики",
       TCertainty::Single,
       TSource::None},
      {"title page and card agree",
       {card, title},
       false,
       TSource::TitlePage,
       "Курс физики",
       TCertainty::Confirmed,
       TSource::None},
      {"card and title page disagree",
       {otherCard, title, cover},
       false,
       TSource::TitlePage,
       "Курс физики",
       TCertainty::Disputed,
       TSource::CatalogueCard},
      {"page count prefers the card",
       {title, otherCard},
       true,
       TSource::CatalogueCard,
       "Курс общей физики",
       TCertainty::Disputed,
       TSource::TitlePage},
      {"an empty reading is none",
       {empty, cover},
       false,
       TSource::Cover,
       "Курс физики",
       TCertainty::Single,
       TSource::None},
      {"nothing read", {empty}, false, TSource::None, "", TCertainty::Missing, TSource::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const TChosenReading chosen = CrossCheck(c.readings, c.pageCount, true);
    EXPECT_EQ(chosen.reading.source, c.source);
    EXPECT_EQ(chosen.reading.value, c.value);
    EXPECT_EQ(chosen.certainty, c.certainty);
    EXPECT_EQ(chosen.disagreeing, c.disagreeing);
  }
}

// The two readings differ in one capital letter, so they agree. With the last flag set the value
// is spelled as on the card, while source, page and lines stay the title page's, so they still
// point to where the title was found.
TEST(BookSourcesTest, AgreeingCardGivesItsLetterCaseAndTheTitlePageItsLines) {
  const std::vector<TReading> readings = {{TSource::TitlePage, "История россии", 1, {2, 3}},
                                          {TSource::CatalogueCard, "История России", 2, {5}}};
  EXPECT_EQ(CrossCheck(readings, false, false).reading.value, "История россии");
  const TChosenReading chosen = CrossCheck(readings, false, true);
  EXPECT_EQ(chosen.reading.value, "История России");
  EXPECT_EQ(chosen.reading.source, TSource::TitlePage);
  EXPECT_EQ(chosen.reading.page, 1U);
  EXPECT_EQ(chosen.reading.lines, (std::vector<std::size_t>{2, 3}));
  EXPECT_EQ(chosen.certainty, TCertainty::Confirmed);
}

TEST(BookSourcesTest, TwoSourcesAgreeingOverruleAMisreading) {
  // Apart from case and blanks, this differs from the card's title in one letter, "Ihe" for "the",
  // which is near enough to be a misreading. "A History of Warfare" is not.
  const TReading misread{TSource::TitlePage, "A History of Ihe Artofwar", 1, {2, 3}};
  const TReading card{TSource::CatalogueCard, "A history of the art of war", 2, {0, 1, 2}};
  const TReading cover{TSource::Cover, "A History of the Art of War", 0, {1, 2}};
  const TReading otherCover{TSource::Cover, "A History of Warfare", 0, {1, 2}};
  // Holds all of the card's and the cover's title and adds "Том 2". Overruling it would lose the
  // volume.
  const TReading volume{TSource::TitlePage, "Курс общей физики. Том 2", 1, {1, 2}};
  const TReading volumeCard{TSource::CatalogueCard, "Курс общей физики", 2, {3}};
  const TReading volumeCover{TSource::Cover, "КУРС ОБЩЕЙ ФИЗИКИ", 0, {1}};
  // The card's title again from another line, to show that sources are counted and not readings.
  const TReading twiceCard{TSource::CatalogueCard, "A history of the art of war", 2, {3}};
  // The title page is overruled when two different sources agree with each other, none backs the
  // title page, and its text is close to theirs without saying more. The cases after the first two
  // each break one of these conditions and keep the title page. The card is named as disagreeing
  // even where the cover is listed before it.
  const struct {
    const char* label;
    std::vector<TReading> readings;
    bool cardCase;
    TSource source;
    const char* value;
    TCertainty certainty;
    TSource disagreeing;
  } cases[] = {
      {"card and cover against the title page, in the cover's case",
       {misread, card, cover},
       false,
       TSource::Cover,
       "A History of the Art of War",
       TCertainty::Disputed,
       TSource::TitlePage},
      {"in the card's case where it is the catalogue's",
       {cover, misread, card},
       true,
       TSource::CatalogueCard,
       "A history of the art of war",
       TCertainty::Disputed,
       TSource::TitlePage},
      {"one source against the title page is not enough",
       {misread, card},
       false,
       TSource::TitlePage,
       "A History of Ihe Artofwar",
       TCertainty::Disputed,
       TSource::CatalogueCard},
      {"two readings of one source are one",
       {misread, card, twiceCard},
       false,
       TSource::TitlePage,
       "A History of Ihe Artofwar",
       TCertainty::Disputed,
       TSource::CatalogueCard},
      {"the others disagreeing among themselves",
       {misread, card, otherCover},
       false,
       TSource::TitlePage,
       "A History of Ihe Artofwar",
       TCertainty::Disputed,
       TSource::CatalogueCard},
      {"a title page one of them agrees with",
       {misread, otherCover, card, {TSource::Imprint, "A History of Ihe Artofwar", 7, {}}},
       false,
       TSource::TitlePage,
       "A History of Ihe Artofwar",
       TCertainty::Disputed,
       TSource::CatalogueCard},
      {"a title page reading more is no misreading",
       {volume, volumeCard, volumeCover},
       true,
       TSource::TitlePage,
       "Курс общей физики. Том 2",
       TCertainty::Disputed,
       TSource::CatalogueCard},
      {"a title page far from theirs is no misreading",
       {{TSource::TitlePage, "A History of Warfare", 1, {2}}, card, cover},
       false,
       TSource::TitlePage,
       "A History of Warfare",
       TCertainty::Disputed,
       TSource::CatalogueCard},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // When the title page is overruled, the last flag decides the source as well as the spelling:
    // the card's reading is taken with it set and the cover's without it.
    const TChosenReading chosen = CrossCheck(c.readings, false, c.cardCase);
    EXPECT_EQ(chosen.reading.source, c.source);
    EXPECT_EQ(chosen.reading.value, c.value);
    EXPECT_EQ(chosen.certainty, c.certainty);
    EXPECT_EQ(chosen.disagreeing, c.disagreeing);
  }
}

}  // namespace
