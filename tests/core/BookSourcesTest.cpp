#include "BookSources.h"

#include <gtest/gtest.h>

namespace {

TEST(BookSourcesTest, EachFieldFromTheSourceItPrefers) {
  const TReading title{TSource::TitlePage, "Курс физики", 2, {1}};
  const TReading card{TSource::CatalogueCard, "Курс физики", 3, {4}};
  const TReading otherCard{TSource::CatalogueCard, "Курс общей физики", 3, {4}};
  const TReading cover{TSource::Cover, "Курс физики", 0, {0}};
  const TReading empty{TSource::TitlePage, "", 2, {}};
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

}  // namespace
