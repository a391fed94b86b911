/*
 * Checks what is planned when text marked on a page is taken into a book's form. PlanTake gets the
 * take (its box, field, text and whether OCR read it), the form as it stands and whether the
 * window is at its start. The outcome is read from the returned plan: texts for fields, perhaps a
 * year, edition, role or language to set, and notes for the user, or else a refusal. Most tests
 * are tables whose rows run against a fresh form, and the last one checks the sentences made from
 * notes and refusals.
 */
#include "TakePlan.h"

#include <gtest/gtest.h>

#include "TakeNoteText.h"

namespace {

// A form as the window holds it: Russian chosen, nothing typed.
TBookForm RussianForm() {
  TBookForm form;
  form.languageIndex = blRussian;
  // The role starts as author, so a plan that sets the editor's role is a visible change, and one
  // for plain names should leave the role unset.
  form.roleIndex = crAuthor;
  return form;
}

// With ocr left false the text counts as coming from the page's own text layer, where look-alike
// letters are not mended.
TTake Into(TTextField field, const char* text, bool ocr = false) {
  return TTake{TTakeBox::Text, field, text, ocr};
}

// Plain literals keep the table rows short; Expected turns them into the strings that TextsOf
// returns.
struct TExpectedText {
  TTextField field;
  const char* text;
};

// Only the field and its final text are kept, in the plan's order, so comparisons also check that
// order. What was printed and what was left out need checks of their own.
std::vector<std::pair<TTextField, std::string>> TextsOf(const TTakePlan& plan) {
  std::vector<std::pair<TTextField, std::string>> texts;
  for (const TFieldTake& each : plan.texts) {
    texts.emplace_back(each.field, each.text);
  }
  return texts;
}

// Copying the literals into strings makes the comparison go by content; bare character pointers
// would be compared by address.
std::vector<std::pair<TTextField, std::string>> Expected(std::vector<TExpectedText> texts) {
  std::vector<std::pair<TTextField, std::string>> expected;
  for (const TExpectedText& each : texts) {
    expected.emplace_back(each.field, each.text);
  }
  return expected;
}

// Names go to the free fields of the group in form order, whichever field was marked. In the row
// with more names than fields, Author1 is taken, so three of the four names go into Author2 to
// Author4; the fourth is counted in a NamesLeftOut note of 1 and "and others" is ticked. Each name
// is also turned round, surname first and initials closed up.
TEST(TakePlanTest, NamesFillTheEmptyFieldsOfTheirGroup) {
  struct TCase {
    const char* label;
    // Fields given a text before the take; the plan must pass over them and never list them among
    // its texts.
    std::vector<std::pair<TTextField, std::string>> filled;
    TTake take;
    std::vector<TExpectedText> texts;
    bool andOthers;
    std::vector<TTakeNote> notes;
  };
  const TCase cases[] = {
      {"two names into Number 1",
       {},
       Into(TTextField::Author1, "А. Н. Колмогоров, А. М. Абрамов"),
       {{TTextField::Author1, "Колмогоров А.Н."}, {TTextField::Author2, "Абрамов А.М."}},
       false,
       {}},
      {"a filled field is passed over",
       {{TTextField::Author2, "Иванов И.И."}},
       Into(TTextField::Author1, "А. Н. Колмогоров, А. М. Абрамов"),
       {{TTextField::Author1, "Колмогоров А.Н."}, {TTextField::Author3, "Абрамов А.М."}},
       false,
       {}},
      {"the marked field filled: the next empty one",
       {{TTextField::Author1, "Иванов И.И."}},
       Into(TTextField::Author1, "А. Н. Колмогоров"),
       {{TTextField::Author2, "Колмогоров А.Н."}},
       false,
       {}},
      {"an empty field before the one marked comes first",
       {},
       Into(TTextField::Author3, "А. Н. Колмогоров"),
       {{TTextField::Author1, "Колмогоров А.Н."}},
       false,
       {}},
      {"more names than fields",
       {{TTextField::Author1, "Иванов И.И."}},
       Into(TTextField::Author1, "А. Брагин, Б. Волков, В. Гусев, Г. Дубов"),
       {{TTextField::Author2, "Брагин А."},
        {TTextField::Author3, "Волков Б."},
        {TTextField::Author4, "Гусев В."}},
       true,
       {{TTakeNoteKind::NamesLeftOut, 1, ""}}},
      {"и др. ticks and others",
       {},
       Into(TTextField::Author1, "А. Н. Колмогоров и др."),
       {{TTextField::Author1, "Колмогоров А.Н."}},
       true,
       {}},
      {"transcriptions have their own fields",
       {{TTextField::Author1, "Колмогоров А.Н."}},
       Into(TTextField::Transcription1, "A. N. Kolmogorov; A. M. Abramov"),
       {{TTextField::Transcription1, "Kolmogorov A.N."},
        {TTextField::Transcription2, "Abramov A.M."}},
       false,
       {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.label);
    TBookForm form = RussianForm();
    for (const auto& [field, text] : c.filled) {
      form.Text(field) = text;
    }
    const TTakePlan plan = PlanTake(c.take, form, false);
    // A refusal ends the row here, since the remaining checks mean something only for a plan that
    // was accepted.
    ASSERT_FALSE(plan.refusal.has_value());
    EXPECT_EQ(TextsOf(plan), Expected(c.texts));
    EXPECT_EQ(plan.andOthers, c.andOthers);
    EXPECT_EQ(plan.notes, c.notes);
    // Russian names on a Russian book by an author give no reason to touch the language or the
    // role, so both stay unset instead of repeating the form's values.
    EXPECT_FALSE(plan.languageIndex.has_value());
    EXPECT_FALSE(plan.roleIndex.has_value());
  }
}

TEST(TakePlanTest, EveryNameFieldFilledRefusesAndChangesNothing) {
  TBookForm form = RussianForm();
  for (const TTextField field :
       {TTextField::Author1, TTextField::Author2, TTextField::Author3, TTextField::Author4}) {
    form.Text(field) = "Иванов И.И.";
  }
  // With no field free, even a single name is a refusal. It is not handled as a name left out, so
  // "and others" must stay unticked.
  const TTakePlan plan = PlanTake(Into(TTextField::Author2, "А. Н. Колмогоров"), form, false);
  ASSERT_TRUE(plan.refusal.has_value());
  EXPECT_EQ(plan.refusal->kind, TTakeRefusalKind::NameFieldsFull);
  EXPECT_TRUE(plan.texts.empty());
  EXPECT_FALSE(plan.andOthers);
}

// The Russian phrase for "edited by" puts names in the genitive, and the form wants the
// nominative: Колмогорова becomes Колмогоров, Смирновой becomes Смирнова. Толстой may be a man's
// name in the nominative or a woman's in the genitive, so it is kept and a note says so. In the
// OCR row the digit 3 stands where an initial belongs and is read as Э.
TEST(TakePlanTest, EditorsSetTheRoleAndComeBackInTheNominative) {
  struct TCase {
    const char* label;
    TTake take;
    std::vector<TExpectedText> texts;
    std::vector<TTakeNote> notes;
  };
  const TCase cases[] = {
      {"genitive",
       Into(TTextField::Author1, "Под редакцией А. Н. Колмогорова и Е. Смирновой"),
       {{TTextField::Author1, "Колмогоров А.Н."}, {TTextField::Author2, "Смирнова Е."}},
       {}},
      {"a name that could be either",
       Into(TTextField::Author1, "Под ред. Л. Толстой"),
       {{TTextField::Author1, "Толстой Л."}},
       {{TTakeNoteKind::NameKeptAsPrinted, 0, "Толстой Л."}}},
      {"read by OCR, with look-alikes",
       Into(TTextField::Author1, "Под редакцией P. 3. Гайдамака", true),
       {{TTextField::Author1, "Гайдамак Р.Э."}},
       {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.label);
    const TTakePlan plan = PlanTake(c.take, RussianForm(), false);
    ASSERT_FALSE(plan.refusal.has_value());
    // The form came in with the author's role, so this value can come only from the phrase before
    // the names.
    EXPECT_EQ(plan.roleIndex, crEditor);
    EXPECT_EQ(TextsOf(plan), Expected(c.texts));
    EXPECT_EQ(plan.notes, c.notes);
  }
  // The page's order and case are kept for the step that gives them back.
  const TTakePlan plan =
      PlanTake(Into(TTextField::Author1, "Под редакцией А. Н. Колмогорова"), RussianForm(), false);
  ASSERT_EQ(plan.texts.size(), 1U);
  EXPECT_EQ(plan.texts[0].printed, "А. Н. Колмогорова");

  // English names have no case to undo; the phrase still sets the role, and the names are only
  // turned round.
  TBookForm english;
  english.languageIndex = blEnglish;
  const TTakePlan edited =
      PlanTake(Into(TTextField::Author1, "Edited by J. K. Smith and A. Brown"), english, false);
  EXPECT_EQ(edited.roleIndex, crEditor);
  EXPECT_EQ(TextsOf(edited),
            Expected({{TTextField::Author1, "Smith J.K."}, {TTextField::Author2, "Brown A."}}));
}

TEST(TakePlanTest, APublisherLineGivesThePublisherAndAYearOnlyIntoAnEmptyBox) {
  TBookForm form = RussianForm();
  // The line is taken apart: the city and the quotation marks are dropped, the name goes to the
  // publisher and 1986 goes to the year, which this form leaves open.
  const TTakePlan plan =
      PlanTake(Into(TTextField::Publisher, "Москва «Просвещение» 1986"), form, false);
  EXPECT_EQ(TextsOf(plan), Expected({{TTextField::Publisher, "Просвещение"}}));
  EXPECT_EQ(plan.year, 1986);

  // A year already in the form wins: 1990 on the page is not planned over 1985, while the
  // publisher from the same line is still taken.
  form.year = 1985;
  const TTakePlan kept = PlanTake(Into(TTextField::Publisher, "М.: Наука, 1990"), form, false);
  EXPECT_EQ(TextsOf(kept), Expected({{TTextField::Publisher, "Наука"}}));
  EXPECT_FALSE(kept.year.has_value());
}

// An edition is picked out wherever it is printed. In the title row its line is cut from the
// title, leaving only the first line; in the publisher row nothing else is left, so there are no
// texts, yet finding the edition is enough to avoid a refusal. For the edition box the field is
// given as Title, but no title text is planned.
TEST(TakePlanTest, TheEditionIsSetFromAnyFieldAndFromItsBox) {
  struct TCase {
    const char* label;
    TTake take;
    std::vector<TExpectedText> texts;
    std::optional<int> edition;
  };
  const TCase cases[] = {
      {"into the edition box",
       TTake{TTakeBox::Edition, TTextField::Title, "Изд. 2-е", false},
       {},
       2},
      {"a bare figure into the edition box",
       TTake{TTakeBox::Edition, TTextField::Title, "3", false},
       {},
       3},
      {"the title's line of the edition",
       Into(TTextField::Title, "Основы теории\nИздание второе"),
       {{TTextField::Title, "Основы теории"}},
       2},
      {"the edition alone into the publisher",
       Into(TTextField::Publisher, "Издание второе, переработанное"),
       {},
       2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.label);
    const TTakePlan plan = PlanTake(c.take, RussianForm(), false);
    ASSERT_FALSE(plan.refusal.has_value());
    EXPECT_EQ(TextsOf(plan), Expected(c.texts));
    EXPECT_EQ(plan.edition, c.edition);
  }
  // The edition box takes an edition in any script, in a form with text.
  TBookForm typed = RussianForm();
  // With this text the form is no longer empty, the state in which text in another script is
  // refused for a text field. The edition box is exempt, as only a number is taken.
  typed.Text(TTextField::Title) = "Основы теории";
  const TTakePlan latin =
      PlanTake(TTake{TTakeBox::Edition, TTextField::Title, "Second edition", false}, typed, false);
  EXPECT_FALSE(latin.refusal.has_value());
  EXPECT_EQ(latin.edition, 2);
}

// Three things decide: the page's script or language, the book's language and whether the form
// holds text. Cyrillic on an English book switches an empty form to Russian but is refused once
// there is text. German on a form with text is only noted, and the text is still taken.
TEST(TakePlanTest, ThePagesLanguageIsSetOnlyInAnEmptyForm) {
  struct TCase {
    const char* label;
    int languageIndex;
    bool atStart;
    bool emptyForm;
    const char* text;
    std::optional<int> languageSet;
    std::optional<TTakeRefusalKind> refusal;
    std::vector<TTakeNote> notes;
  };
  // The row labelled Ukrainian expects blRussian because each letter of that name is also in the
  // Russian alphabet. Only a letter such as ї tells the two apart, as in the Ukrainian title
  // tested further down.
  const TCase cases[] = {
      {"Russian page, box at its start",
       -1,
       true,
       true,
       "А. Н. Колмогоров",
       blRussian,
       std::nullopt,
       {{TTakeNoteKind::LanguageSet, blRussian, ""}}},
      {"Ukrainian page, box at its start",
       -1,
       true,
       true,
       "Т. Г. Шевченко",
       blRussian,
       std::nullopt,
       {{TTakeNoteKind::LanguageSet, blRussian, ""}}},
      {"Cyrillic on an English book's empty form",
       blEnglish,
       false,
       true,
       "Основы теории",
       blRussian,
       std::nullopt,
       {{TTakeNoteKind::LanguageSet, blRussian, ""}}},
      {"Cyrillic on an English book with text",
       blEnglish,
       false,
       false,
       "Основы теории",
       std::nullopt,
       TTakeRefusalKind::OtherLanguage,
       {}},
      {"German at the start, form with text",
       -1,
       true,
       false,
       "Grundzüge der Mathematik",
       std::nullopt,
       std::nullopt,
       {{TTakeNoteKind::PageLanguage, blGerman, ""}}},
      {"English at the start",
       -1,
       true,
       true,
       "The Theory of Functions",
       std::nullopt,
       std::nullopt,
       {}},
      {"Russian on a Russian book",
       blRussian,
       false,
       false,
       "Основы теории",
       std::nullopt,
       std::nullopt,
       {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.label);
    TBookForm form;
    form.languageIndex = c.languageIndex;
    if (!c.emptyForm) {
      // The text goes into a field other than the one taken into, so the title itself stays free
      // and only the form's being non-empty matters.
      form.Text(TTextField::Publisher) = "Acme";
    }
    const TTakePlan plan = PlanTake(Into(TTextField::Title, c.text), form, c.atStart);
    EXPECT_EQ(plan.languageIndex, c.languageSet);
    // Reduces the refusal to its kind, or to no value, so rows with and without a refusal go
    // through the same comparison.
    EXPECT_EQ(plan.refusal ? std::optional(plan.refusal->kind) : std::nullopt, c.refusal);
    EXPECT_EQ(plan.notes, c.notes);
    // Texts are planned exactly when nothing was refused; a refusal must leave no part of the take
    // behind.
    EXPECT_EQ(plan.texts.empty(), c.refusal.has_value());
  }
}

TEST(TakePlanTest, AUkrainianBooksTextGoesInLatinLetters) {
  TBookForm form;
  form.languageIndex = blUkrainian;
  // The letters follow Ukrainian and not Russian values: Г gives H, so the initials Т. Г. become
  // T.H. The names are then turned round as usual.
  const TTakePlan names =
      PlanTake(Into(TTextField::Author1, "Т. Г. Шевченко, Л. Українка"), form, false);
  EXPECT_EQ(TextsOf(names), Expected({{TTextField::Author1, "Shevchenko T.H."},
                                      {TTextField::Author2, "Ukrainka L."}}));
  EXPECT_TRUE(names.notes.empty());

  // A Ukrainian page at the start state sets the language first.
  const TTakePlan title = PlanTake(Into(TTextField::Title, "Основи теорії"), TBookForm{}, true);
  // The language found on the page must already govern this same take; otherwise the title would
  // not come out in Latin letters.
  EXPECT_EQ(title.languageIndex, blUkrainian);
  EXPECT_EQ(TextsOf(title), Expected({{TTextField::Title, "Osnovy teorii"}}));
}

TEST(TakePlanTest, LookAlikesAreMendedInTextReadByOcrOnly) {
  // The first five letters are Latin and only Ы is Cyrillic. As OCR read the text, they are taken
  // for misread Cyrillic and replaced.
  const TTake read = Into(TTextField::Title, "OCHOBЫ теории", true);
  EXPECT_EQ(TextsOf(PlanTake(read, RussianForm(), false)),
            Expected({{TTextField::Title, "ОСНОВЫ теории"}}));
  // A layer's text is the page's as it stands; the field's rules leave out
  // what they refuse, and say so.
  const TTakePlan layer =
      PlanTake(Into(TTextField::Title, "OCHOBЫ теории", false), RussianForm(), false);
  ASSERT_EQ(layer.texts.size(), 1U);
  // The same five Latin letters are now refused by the Russian title field, so only the Cyrillic
  // remainder is left of the first word.
  EXPECT_EQ(layer.texts[0].text, "Ы теории");
  EXPECT_FALSE(layer.texts[0].leftOut.empty());
}

TEST(TakePlanTest, TextWithNothingForItsPlaceIsRefused) {
  struct TCase {
    const char* label;
    TTake take;
    TTakeRefusalKind refusal;
  };
  // Blanks and bare symbols leave nothing once cleaned. Наука would suit a text field, but holds
  // no figure or ordinal for the year and edition boxes, hence a different refusal.
  const TCase cases[] = {
      {"blanks", Into(TTextField::Title, "  \n "), TTakeRefusalKind::NothingToTake},
      {"symbols alone", Into(TTextField::Author1, "%%%"), TTakeRefusalKind::NothingToTake},
      {"no year", TTake{TTakeBox::Year, TTextField::Title, "Наука", false},
       TTakeRefusalKind::NoNumber},
      {"no edition", TTake{TTakeBox::Edition, TTextField::Title, "Наука", false},
       TTakeRefusalKind::NoNumber},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.label);
    const TTakePlan plan = PlanTake(c.take, RussianForm(), false);
    ASSERT_TRUE(plan.refusal.has_value());
    EXPECT_EQ(plan.refusal->kind, c.refusal);
  }
}

TEST(TakePlanTest, NotesAndRefusalsAreSaidWithTheirFigures) {
  // Stands in for the window's translator and gives the English wording, so the sentences can be
  // compared literally.
  const TTranslate english = [](const TMessageText& text, long long count) {
    return InEnglish(text, count);
  };
  // The number in a note depends on its kind: here it is a language index, in NamesLeftOut a count
  // of names.
  EXPECT_EQ(TakeNoteText({TTakeNoteKind::LanguageSet, blUkrainian, ""}, english),
            "The page seems to be in Ukrainian: the book's language is set to it.");
  EXPECT_EQ(TakeNoteText({TTakeNoteKind::NamesLeftOut, 2, ""}, english),
            "Names left out: 2. The form holds four; \"and others\" is ticked.");
  EXPECT_EQ(TakeNoteText({TTakeNoteKind::NameKeptAsPrinted, 0, "Толстой Л."}, english),
            "\"Толстой Л.\" is kept as printed: whether it is in the nominative cannot be told.");
  EXPECT_EQ(TakeRefusalText({TTakeRefusalKind::OtherLanguage, blRussian}, "", english),
            "The page seems to be in Russian, and the book is not: nothing was taken. Choose "
            "the book's language first.");
  // This kind of refusal quotes the text that was taken, so the user can see what was read.
  EXPECT_EQ(TakeRefusalText({TTakeRefusalKind::NoNumber, 0}, "Наука", english),
            "The text taken from the page holds no number for this box: Наука");
}

}  // namespace
