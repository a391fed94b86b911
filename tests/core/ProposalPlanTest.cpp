/*
 * Checks which fields of a form are filled from what was read in a book. PlanProposal compares a
 * proposal with the form and returns a plan: texts and numbers to put in, a language or role to
 * set, notes, a refusal if nothing may be taken, and the fields it is unsure of. The tests share
 * one Russian book and a form that is empty but for its language and role, and change either to
 * reach a case.
 */
#include "ProposalPlan.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TChosenReading Read(TCertainty certainty, const char* value = "") {
  return {{TSource::TitlePage, value, 0, {0}}, certainty, TSource::None};
}

// A Russian book read alike from its title page and its catalogue card.
TBookProposal RussianBook() {
  // Two of the four author slots are left empty, and the plan is expected to skip them. The role
  // is crEditor while FormIn gives crAuthor, so a role that is taken shows as a change.
  TBookProposal proposal;
  proposal.titlePage = 1;
  TBookDescription& book = proposal.book;
  book.Language = blRussian;
  book.Role = crEditor;
  book.Authors = {"Гайдамак Р.Э.", "Иванов И.И.", "", ""};
  book.Transcriptions = {"Gaidamak R.E.", "", "", ""};
  book.TitleLines = {"Теория функций"};
  book.Publisher = "Высшая школа";
  book.Year = 1987;
  book.Pages = 272;
  book.Edition = 2;
  book.Dpi = "600";
  // With each field confirmed, unsure stays empty until a test lowers a certainty.
  for (TChosenReading& field : proposal.fields) {
    field = Read(TCertainty::Confirmed);
  }
  return proposal;
}

// A language of -1 stands for none chosen.
TBookForm FormIn(int language) {
  TBookForm form;
  form.languageIndex = language;
  form.roleIndex = crAuthor;
  return form;
}

using TTexts = std::vector<std::pair<TTextField, std::string>>;

// Keeps the plan's order, so the comparisons below check the order of the fields as well as their
// texts.
TTexts TextsOf(const TTakePlan& plan) {
  TTexts texts;
  for (const TFieldTake& each : plan.texts) {
    texts.emplace_back(each.field, each.text);
  }
  return texts;
}

TEST(ProposalPlanTest, FillsAnEmptyFormInTheBooksLanguage) {
  const TProposalPlan plan = PlanProposal(RussianBook(), FormIn(-1), true);
  EXPECT_FALSE(plan.take.refusal);
  EXPECT_EQ(plan.take.languageIndex, blRussian);
  EXPECT_EQ(plan.take.roleIndex, crEditor);
  EXPECT_EQ(TextsOf(plan.take), (TTexts{{TTextField::Author1, "Гайдамак Р.Э."},
                                        {TTextField::Author2, "Иванов И.И."},
                                        {TTextField::Transcription1, "Gaidamak R.E."},
                                        {TTextField::Title, "Теория функций"},
                                        {TTextField::Publisher, "Высшая школа"}}));
  EXPECT_EQ(plan.take.year, 1987);
  EXPECT_EQ(plan.take.pages, 272);
  EXPECT_EQ(plan.take.edition, 2);
  EXPECT_EQ(plan.dpi, "600");
  EXPECT_TRUE(plan.unsure.empty());
  // Giving a language to a form that had none leaves a note in the plan.
  ASSERT_EQ(plan.take.notes.size(), 1U);
  EXPECT_EQ(plan.take.notes[0].kind, TTakeNoteKind::LanguageSet);
}

TEST(ProposalPlanTest, KeepsWhatTheFormHolds) {
  struct TCase {
    const char* label;
    // Types into the form what is there before the proposal comes.
    void (*typed)(TBookForm&);
    TTexts texts;
    bool roleSet;
  };
  // Names are taken as one group, and so are transcriptions: Петров in Author2 keeps even the
  // empty Author1 from being filled, and the role goes with the names. The two groups do not hold
  // each other back, so Gaidamak is still taken in the first case.
  const TCase cases[] = {
      {"a typed name keeps the names and the role",
       [](TBookForm& form) { form.Text(TTextField::Author2) = "Петров П.П."; },
       {{TTextField::Transcription1, "Gaidamak R.E."},
        {TTextField::Title, "Теория функций"},
        {TTextField::Publisher, "Высшая школа"}},
       false},
      {"a typed title and transcription are kept",
       [](TBookForm& form) {
         form.Text(TTextField::Title) = "Теория";
         form.Text(TTextField::Transcription3) = "Petrov P.P.";
       },
       {{TTextField::Author1, "Гайдамак Р.Э."},
        {TTextField::Author2, "Иванов И.И."},
        {TTextField::Publisher, "Высшая школа"}},
       true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.label);
    TBookForm form = FormIn(blRussian);
    c.typed(form);
    // These differ from the book's 1987, 272, 2 and 600, and the plan must leave them alone even
    // so.
    form.year = 1990;
    form.pages = 300;
    form.edition = 3;
    form.dpi = "300";
    const TProposalPlan plan = PlanProposal(RussianBook(), form, false);
    EXPECT_FALSE(plan.take.refusal);
    // The form is already in the book's language, so there is nothing to set.
    EXPECT_FALSE(plan.take.languageIndex);
    EXPECT_EQ(TextsOf(plan.take), c.texts);
    EXPECT_EQ(plan.take.roleIndex.has_value(), c.roleSet);
    EXPECT_FALSE(plan.take.year);
    EXPECT_FALSE(plan.take.pages);
    EXPECT_FALSE(plan.take.edition);
    EXPECT_FALSE(plan.dpi);
  }
}

TEST(ProposalPlanTest, ABookInAnotherLanguage) {
  TBookForm english = FormIn(blEnglish);
  // One typed text in Latin letters is enough to stop a Cyrillic book.
  english.Text(TTextField::Topic) = "Mat";
  // Text typed in another script: nothing changes.
  const TProposalPlan refused = PlanProposal(RussianBook(), english, false);
  ASSERT_TRUE(refused.take.refusal);
  EXPECT_EQ(refused.take.refusal->kind, TTakeRefusalKind::OtherLanguage);
  // The figure of this refusal is the book's language, not the form's.
  EXPECT_EQ(refused.take.refusal->figure, blRussian);
  EXPECT_TRUE(refused.take.texts.empty());
  // The same letters: taken, the language kept and said.
  TBookProposal german = RussianBook();
  german.book.Language = blGerman;
  german.book.Authors = {"Müller H.-J.", "", "", ""};
  // Cleared because they spell out the Russian names replaced above.
  german.book.Transcriptions = {};
  german.book.TitleLines = {"Theorie der Funktionen"};
  german.book.Publisher = "Teubner";
  const TProposalPlan taken = PlanProposal(german, english, false);
  EXPECT_FALSE(taken.take.refusal);
  EXPECT_FALSE(taken.take.languageIndex);
  ASSERT_EQ(taken.take.notes.size(), 1U);
  EXPECT_EQ(taken.take.notes[0].kind, TTakeNoteKind::PageLanguage);
  EXPECT_EQ(taken.take.texts.front().text, "Müller H.-J.");
  // An empty form in another language is given the book's.
  EXPECT_EQ(PlanProposal(RussianBook(), FormIn(blEnglish), false).take.languageIndex, blRussian);
}

TEST(ProposalPlanTest, MarksTheFieldsItIsUnsureOf) {
  TBookProposal proposal = RussianBook();
  proposal.fields[static_cast<std::size_t>(TProposedField::Pages)] =
      Read(TCertainty::Disputed, "272");
  proposal.fields[static_cast<std::size_t>(TProposedField::Year)] = Read(TCertainty::Missing);
  proposal.book.Year = 0;
  // A reading from one source alone is not marked as unsure, unlike Disputed and Missing.
  proposal.fields[static_cast<std::size_t>(TProposedField::Title)] = Read(TCertainty::Single);
  const TProposalPlan plan = PlanProposal(proposal, FormIn(blRussian), false);
  // The year comes first although the pages were changed first above: the list does not follow the
  // order of the changes.
  EXPECT_EQ(plan.unsure, (std::vector{TProposedField::Year, TProposedField::Pages}));
  // A disputed value is still put in, and marked; a missing one is marked with nothing put in.
  EXPECT_EQ(plan.take.pages, 272);
  EXPECT_FALSE(plan.take.year);
  // What the form holds already is the user's: nothing to be unsure of.
  TBookForm typed = FormIn(blRussian);
  typed.year = 1987;
  typed.pages = 272;
  EXPECT_TRUE(PlanProposal(proposal, typed, false).unsure.empty());
}

TEST(ProposalPlanTest, TextGoesThroughTheFieldsRules) {
  TBookProposal proposal = RussianBook();
  // The Latin word must not reach the title of a form in Russian, while the rest of the title may.
  proposal.book.TitleLines = {"Теория Widgets"};
  const TProposalPlan plan = PlanProposal(proposal, FormIn(blRussian), false);
  const auto title =
      std::find_if(plan.take.texts.begin(), plan.take.texts.end(),
                   [](const TFieldTake& each) { return each.field == TTextField::Title; });
  // Stops before the iterator is used if no title was planned.
  ASSERT_NE(title, plan.take.texts.end());
  EXPECT_EQ(title->text.find('W'), std::string::npos);
  // What was dropped is recorded with the field, so the loss does not go unseen.
  EXPECT_FALSE(title->leftOut.empty());
}

}  // namespace
