/*
 * Feeds ProposeBook made-up pages and checks the book it proposes. From the first and the last
 * pages it finds the title page, the catalogue card, the cover and the imprint, and settles each
 * field from the readings these give. The tests look at two sides of the result: the finished
 * values in `book` and, through Field, the reading behind a value with its source, page, lines and
 * certainty. Pages and lines count from 0, and the last pages continue the count of the first. The
 * print sizes matter too: on the title pages here the title has the largest print.
 */
#include "BookProposal.h"

#include <gtest/gtest.h>

#include "BookPages.h"

namespace {

// The enum's value is the index into `fields`, so the two must keep the same order. The reference
// points into `proposal`, which must outlive it: the tests hold the proposal in a named variable,
// since a reference into a temporary would dangle after the statement.
const TChosenReading& Field(const TBookProposal& proposal, TProposedField field) {
  return proposal.fields[static_cast<std::size_t>(field)];
}

// The title page is page 2, after a cover and a half title that carry the same title, so neither
// of those may be taken for it. The sources disagree on authors, year and page count and agree on
// title and publisher, so one book shows both Disputed and Confirmed.
TEST(BookProposalTest, ARussianBookFromCoverTitlePageCardAndImprint) {
  const std::vector<TPageLines> first = {
      PageOf({{"А. Н. КОЛМОГОРОВ", 18}, {"АЛГЕБРА И НАЧАЛА АНАЛИЗА", 40}}),
      PageOf({{"АЛГЕБРА И НАЧАЛА АНАЛИЗА", 14}}),
      PageOf({{"А. Н. КОЛМОГОРОВ, А. М. АБРАМОВ", 14},
              {"АЛГЕБРА И НАЧАЛА", 28},
              {"АНАЛИЗА", 28},
              {"Учебник для 10—11 классов средней школы", 12},
              {"Под редакцией А. Н. Колмогорова", 12},
              {"МОСКВА «ПРОСВЕЩЕНИЕ» 1990", 12}}),
      PageOf(
          {{"УДК 512(075.3)", 8},
           {"ББК 22.14я72", 8},
           {"Колмогоров А. Н. и др.", 8},
           {"Алгебра и начала анализа: Учеб. для 10—11 кл. — М.: Просвещение, 1991. — 320 с.", 8},
           {"ISBN 5-09-002727-7", 8}}),
      PageOf({{"ПРЕДИСЛОВИЕ", 14}}),
  };
  // The imprint prints no count of pages, just 21 printed sheets. The format's 1/16 means 16 pages
  // to a sheet, so it comes to 21 × 16 = 336 against the card's 320. The 89 in its date is when
  // the book was passed for printing and must not become the book's year.
  const std::vector<TPageLines> last = {
      PageOf({{"Андрей Николаевич Колмогоров, Абрам Миронович Абрамов", 10},
              {"Подписано в печать 20.06.89. Формат 60×90 1/16.", 8},
              {"Объем 21 печ. л. Тираж 1 000 000 экз.", 8}}),
  };
  const TBookProposal proposal = ProposeBook(first, last, blRussian);
  // Fatal, because the checks below rest on the right title page having been found.
  ASSERT_EQ(proposal.titlePage, 2U);
  EXPECT_EQ(proposal.book.Language, blRussian);
  // Names are turned round to the surname and joined initials: "А. Н. КОЛМОГОРОВ" becomes
  // "Колмогоров А.Н.". A slot of Authors that no name fills holds an empty string, as the third
  // does here.
  EXPECT_EQ(proposal.book.Authors[0], "Колмогоров А.Н.");
  EXPECT_EQ(proposal.book.Authors[1], "Абрамов А.М.");
  EXPECT_EQ(proposal.book.Authors[2], "");
  // The title page breaks the title into "АЛГЕБРА И НАЧАЛА" and "АНАЛИЗА". The two are joined and
  // taken out of capitals, which leaves a single entry in TitleLines.
  EXPECT_EQ(proposal.book.TitleLines, std::vector<std::string>{"Алгебра и начала анализа"});
  EXPECT_EQ(proposal.book.Publisher, "Просвещение");
  EXPECT_EQ(proposal.book.Year, 1990);
  EXPECT_EQ(proposal.book.Pages, 320);
  EXPECT_EQ(proposal.isbns, std::vector<std::string>{"5090027277"});

  // The imprint's names agree with the title page's; the card names one.
  const TChosenReading& authors = Field(proposal, TProposedField::Authors);
  EXPECT_EQ(authors.reading.source, TSource::TitlePage);
  EXPECT_EQ(authors.reading.lines, std::vector<std::size_t>{0});
  // One source that differs is enough for Disputed, even while another agrees.
  EXPECT_EQ(authors.certainty, TCertainty::Disputed);
  EXPECT_EQ(authors.disagreeing, TSource::CatalogueCard);
  // Title page, card and cover agree on the title.
  const TChosenReading& title = Field(proposal, TProposedField::Title);
  EXPECT_EQ(title.reading.source, TSource::TitlePage);
  EXPECT_EQ(title.reading.lines, (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(title.certainty, TCertainty::Confirmed);
  // The card's year is of another printing: the title page's is kept.
  const TChosenReading& year = Field(proposal, TProposedField::Year);
  EXPECT_EQ(year.reading.source, TSource::TitlePage);
  EXPECT_EQ(year.certainty, TCertainty::Disputed);
  // The card's page count beside the imprint's 336.
  const TChosenReading& pages = Field(proposal, TProposedField::Pages);
  EXPECT_EQ(pages.reading.source, TSource::CatalogueCard);
  EXPECT_EQ(pages.reading.page, 3U);
  EXPECT_EQ(pages.reading.lines, std::vector<std::size_t>{3});
  EXPECT_EQ(pages.certainty, TCertainty::Disputed);
  EXPECT_EQ(pages.disagreeing, TSource::Imprint);
  // The title page's publisher line, and the card agrees.
  const TChosenReading& publisher = Field(proposal, TProposedField::Publisher);
  EXPECT_EQ(publisher.reading.source, TSource::TitlePage);
  EXPECT_EQ(publisher.certainty, TCertainty::Confirmed);
}

// A book without a cover, so the title page is page 0. The card has "Theory of widgets" where the
// title page has capitals, and the two still confirm each other: letter case alone makes no
// dispute.
TEST(BookProposalTest, AWesternBookWithACipBlock) {
  const std::vector<TPageLines> first = {
      PageOf({{"Margaret J. Smith", 14},
              {"THEORY OF WIDGETS", 30},
              {"A textbook for students", 14},
              {"Second Edition", 12},
              {"Clarendon Press · Oxford · 1995", 12}}),
      PageOf({{"British Library Cataloguing in Publication Data", 8},
              {"Smith, Margaret J.", 8},
              {"Theory of widgets / Margaret J. Smith. — 2nd ed. — Oxford : Clarendon Press, 1995. "
               "— xiv, 412 p.",
               8},
              {"ISBN 0-8044-2957-X", 8}}),
  };
  const TBookProposal proposal = ProposeBook(first, {}, blEnglish);
  ASSERT_EQ(proposal.titlePage, 0U);
  // "Margaret J. Smith" on the title page and "Smith, Margaret J." on the card are the same name,
  // and a given name in full is cut to its initial.
  EXPECT_EQ(proposal.book.Authors[0], "Smith M.J.");
  // An English title in capitals is put into title case, with a small word such as "of" left in
  // lower case.
  EXPECT_EQ(proposal.book.TitleLines, std::vector<std::string>{"Theory of Widgets"});
  EXPECT_EQ(Field(proposal, TProposedField::Title).certainty, TCertainty::Confirmed);
  // Each field's lines: the title's, not what the book is for; the card's
  // line with the count of pages.
  EXPECT_EQ(Field(proposal, TProposedField::Title).reading.lines, std::vector<std::size_t>{1});
  EXPECT_EQ(Field(proposal, TProposedField::Pages).reading.lines, std::vector<std::size_t>{2});
  // Of "Clarendon Press · Oxford · 1995" the publisher is kept without the place and the year.
  EXPECT_EQ(proposal.book.Publisher, "Clarendon Press");
  EXPECT_EQ(proposal.book.Year, 1995);
  // The card's "xiv, 412 p." gives 412: the pages numbered in roman figures are not added.
  EXPECT_EQ(proposal.book.Pages, 412);
  EXPECT_EQ(Field(proposal, TProposedField::Year).certainty, TCertainty::Confirmed);
  // The X is the check digit of a ten-character ISBN and stands for 10, so it has to stay when the
  // hyphens are dropped.
  EXPECT_EQ(proposal.isbns, std::vector<std::string>{"080442957X"});
}

// Cover and card agree with each other and are close to what the title page reads, so together
// they outvote it. The value changes, but the dispute stays on record.
TEST(BookProposalTest, ATitleMisreadOnTheTitlePageIsTakenAsCoverAndCardReadIt) {
  const TPageLines cover =
      PageOf({{"JOHN R. BROWN", 18}, {"A HISTORY OF", 36}, {"THE ART OF WAR", 36}});
  const TPageLines titlePage = PageOf({{"JOHN R. BROWN", 14},
                                       {"ANNE WHITE", 14},
                                       {"A HISTORY OF", 26},
                                       {"IHE ARTOFWAR", 26},
                                       {"New York · Acme Press · 1987", 12}});
  const TPageLines card =
      PageOf({{"Library of Congress Cataloging-in-Publication Data", 8},
              {"Brown, John R.", 8},
              {"A history of the art of war / John R. Brown and Anne White. — New York : Acme "
               "Press, 1987. — x, 288 p.",
               8}});
  const TBookProposal proposal = ProposeBook({cover, titlePage, card}, {}, blEnglish);
  ASSERT_EQ(proposal.titlePage, 1U);
  // The wording is the cover's, in title case, and not the card's "A history of the art of war".
  EXPECT_EQ(proposal.book.TitleLines, std::vector<std::string>{"A History of the Art of War"});
  EXPECT_EQ(Field(proposal, TProposedField::Title).reading.source, TSource::Cover);
  EXPECT_EQ(Field(proposal, TProposedField::Title).certainty, TCertainty::Disputed);
  // `disagreeing` names the source that lost, which here is the title page.
  EXPECT_EQ(Field(proposal, TProposedField::Title).disagreeing, TSource::TitlePage);
  // With no cover the card alone cannot tell which of the two is misread.
  const TBookProposal uncovered = ProposeBook({titlePage, card}, {}, blEnglish);
  EXPECT_EQ(uncovered.book.TitleLines, std::vector<std::string>{"A History of Ihe Artofwar"});
  EXPECT_EQ(Field(uncovered, TProposedField::Title).disagreeing, TSource::CatalogueCard);
}

// Five names run over two lines. The first four fill Authors up to index 3, and the fifth,
// Пятаков, is expressed by AndOthers, which is set by the count here, since the page prints no "и
// др.".
TEST(BookProposalTest, MoreThanFourNamesAndNoCard) {
  const std::vector<TPageLines> first = {
      PageOf({{"А. А. Первов, Б. Б. Второв, В. В. Третьяков", 12},
              {"Г. Г. Четвертаков, Д. Д. Пятаков", 12},
              {"СБОРНИК ЗАДАЧ", 28},
              {"Ленинград 1975", 12}}),
  };
  const TBookProposal proposal = ProposeBook(first, {}, blRussian);
  ASSERT_EQ(proposal.titlePage, 0U);
  EXPECT_EQ(proposal.book.Authors[3], "Четвертаков Г.Г.");
  EXPECT_TRUE(proposal.book.AndOthers);
  EXPECT_EQ(proposal.book.TitleLines, std::vector<std::string>{"Сборник задач"});
  // 0 stands for an unknown count, and the certainty Missing says the same of the field.
  EXPECT_EQ(proposal.book.Pages, 0);
  EXPECT_EQ(Field(proposal, TProposedField::Pages).certainty, TCertainty::Missing);
}

TEST(BookProposalTest, WithoutACardThePageCountComesFromTheImprint) {
  const std::vector<TPageLines> first = {
      PageOf({{"И. В. САВЕЛЬЕВ", 14}, {"КУРС ОБЩЕЙ ФИЗИКИ", 28}, {"МОСКВА «НАУКА» 1982", 12}}),
      PageOf({{"ISBN 5-02-014053-8", 8}, {"© Издательство «Наука», 1982", 8}}),
  };
  // The contents page comes before the imprint, so the imprint is the second of the last pages.
  // With two first pages its number is 2 + 1 = 3.
  const std::vector<TPageLines> last = {
      PageOf({{"Оглавление", 14}}),
      PageOf({{"Игорь Владимирович Савельев", 10},
              {"Подписано в печать 20.06.82. Формат 60×90 1/16.", 8},
              {"Объем 31 печ. л. Тираж 100 000 экз.", 8}}),
  };
  const TBookProposal proposal = ProposeBook(first, last, blRussian);
  // 31 printed sheets of 16 pages each: 31 × 16 = 496.
  EXPECT_EQ(proposal.book.Pages, 496);
  const TChosenReading& pages = Field(proposal, TProposedField::Pages);
  EXPECT_EQ(pages.reading.source, TSource::Imprint);
  // The last pages are counted after the first.
  EXPECT_EQ(pages.reading.page, 3U);
  // Worked out from its printer's sheets, which no line prints: the whole
  // imprint.
  EXPECT_EQ(pages.reading.lines, (std::vector<std::size_t>{0, 1, 2}));
  // No other source gives a count, so there is nothing to confirm or dispute it.
  EXPECT_EQ(pages.certainty, TCertainty::Single);
  const TChosenReading& authors = Field(proposal, TProposedField::Authors);
  // The imprint's "Игорь Владимирович Савельев" and the title page's "И. В. САВЕЛЬЕВ" both come
  // down to this form, so the different wording still counts as agreement.
  EXPECT_EQ(authors.reading.value, "Савельев И.В.");
  EXPECT_EQ(authors.certainty, TCertainty::Confirmed);
  // The reverse holds no card, but an ISBN.
  EXPECT_EQ(proposal.isbns, std::vector<std::string>{"5020140538"});
}

// The one page is the start of a chapter. Large print at the top must not be enough to make it a
// title page.
TEST(BookProposalTest, NoTitlePageProposesNothing) {
  const TBookProposal proposal =
      ProposeBook({PageOf({{"ГЛАВА 1", 20}, {"Введение", 12}})}, {}, blRussian);
  // No title page has to be told apart from page 0, which is a valid title page in other tests.
  EXPECT_FALSE(proposal.titlePage);
  EXPECT_EQ(proposal.book.Authors[0], "");
  EXPECT_EQ(Field(proposal, TProposedField::Title).certainty, TCertainty::Missing);
}

// What a title page says of its names, its edition and its publisher, as
// the rules of taken text read them: editors alone make the role Editor
// and are given in the nominative, an editor beside authors is no name of
// the book, "и др." stands for more names, and the edition is the title
// page's, else its reverse's, else the first.
TEST(BookProposalTest, TheTitlePagesNamesEditionAndPublisher) {
  // After "Под редакцией" the genitive "Колмогорова" must come back as "Колмогоров". The edition
  // is read from words, "второе" or "Second" giving 2, and is 1 where no page states one.
  const struct {
    const char* label;
    std::vector<TPageLines> pages;
    TBookLanguage language;
    TContributorRole role;
    std::vector<std::string> names;
    bool andOthers;
    int edition;
    std::string publisher;
  } cases[] = {
      {"Russian editors alone, in the genitive",
       {PageOf({{"Под редакцией А. Н. Колмогорова и П. С. Александрова", 14},
                {"ТЕОРИЯ ЧИСЕЛ", 30},
                {"Издание второе, переработанное", 12},
                {"МОСКВА «НАУКА» 1987", 12}})},
       blRussian,
       crEditor,
       {"Колмогоров А.Н.", "Александров П.С."},
       false,
       2,
       "Наука"},
      {"an author and his editor",
       {PageOf({{"А. Н. КОЛМОГОРОВ", 14},
                {"ТЕОРИЯ ЧИСЕЛ", 30},
                {"Под редакцией П. С. Александрова", 12},
                {"МОСКВА «НАУКА» 1987", 12}})},
       blRussian,
       crAuthor,
       {"Колмогоров А.Н."},
       false,
       1,
       "Наука"},
      {"authors and others",
       {PageOf({{"А. Н. КОЛМОГОРОВ, А. М. АБРАМОВ и др.", 14},
                {"АЛГЕБРА", 30},
                {"МОСКВА «ПРОСВЕЩЕНИЕ» 1990", 12}})},
       blRussian,
       crAuthor,
       {"Колмогоров А.Н.", "Абрамов А.М."},
       true,
       1,
       "Просвещение"},
      {"English editors, and the reverse's edition",
       {PageOf({{"Edited by J. K. Smith and A. Brown", 14},
                {"THEORY OF WIDGETS", 30},
                {"New York · Acme Press · 1987", 12}}),
        PageOf({{"Copyright © 1987 Acme Press", 8}, {"Second edition", 8}})},
       blEnglish,
       crEditor,
       {"Smith J.K.", "Brown A."},
       false,
       2,
       "Acme Press"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const TBookProposal proposal = ProposeBook(c.pages, {}, c.language);
    // A failure here leaves the whole test, so the cases after it do not run; the label in the
    // trace tells which one stopped it.
    ASSERT_EQ(proposal.titlePage, 0U);
    EXPECT_EQ(proposal.book.Role, c.role);
    // Unused slots of Authors are empty strings. They are erased from a copy, so that the
    // comparison covers the order and the number of the names and not the slots.
    std::vector<std::string> names(proposal.book.Authors.begin(), proposal.book.Authors.end());
    std::erase(names, std::string());
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(proposal.book.AndOthers, c.andOthers);
    EXPECT_EQ(proposal.book.Edition, c.edition);
    EXPECT_EQ(proposal.book.Publisher, c.publisher);
  }
}

}  // namespace
