/*
 * Decides what a proposed book puts into a form and records it in a plan; the form itself is only
 * read. The language is settled first, since every text is then taken under its index, and a
 * refusal there ends the planning. After that each part is planned only where the form still has
 * room for it. Parts that carry a certainty go through one lambda, which also gathers the unsure
 * fields.
 */
#include "ProposalPlan.h"

#include <algorithm>
#include <array>

#include "Languages.h"

namespace {

// Entry i receives the book's name i, so the order here decides which field a name lands in.
constexpr std::array<TTextField, 4> kNames = {TTextField::Author1, TTextField::Author2,
                                              TTextField::Author3, TTextField::Author4};
constexpr std::array<TTextField, 4> kTranscriptions = {
    TTextField::Transcription1, TTextField::Transcription2, TTextField::Transcription3,
    TTextField::Transcription4};

bool GroupIsEmpty(const TBookForm& form, const std::array<TTextField, 4>& group) {
  return std::all_of(group.begin(), group.end(),
                     [&form](TTextField field) { return form.Text(field).empty(); });
}

// Puts `text` into `field` as typed, under `languageIndex`; whether any of
// it was kept.
bool PlanField(TTakePlan& plan, TTextField field, const std::string& text, int languageIndex) {
  TTakenText taken = TakeText(field, text, languageIndex);
  if (taken.text.empty()) {
    return false;
  }
  plan.texts.push_back({field, std::move(taken.text), {}, std::move(taken.leftOut)});
  return true;
}

void PlanGroup(TTakePlan& plan, const std::array<TTextField, 4>& group,
               const std::array<std::string, 4>& names, int languageIndex) {
  // An empty name is passed over and later ones keep their own fields: with only names 1 and 3
  // given, fields 1 and 3 are filled.
  for (std::size_t i = 0; i < group.size(); ++i) {
    // A name the rules leave nothing of leaves no gap before the next.
    if (!names[i].empty() && !PlanField(plan, group[i], names[i], languageIndex)) {
      return;
    }
  }
}

}  // namespace

TProposalPlan PlanProposal(const TBookProposal& proposal, const TBookForm& form,
                           bool languageAtStart) {
  const TBookDescription& book = proposal.book;
  TProposalPlan plan;
  TTakePlan& take = plan.take;
  int languageIndex = form.languageIndex;
  const int bookLanguage = book.Language;
  // A language box at its start state goes through this even when it matches the book, so that the
  // language is planned and noted.
  if (languageAtStart || languageIndex != bookLanguage) {
    if (FormHasNoText(form)) {
      take.languageIndex = bookLanguage;
      // The form still holds its old index, so the local copy must follow for the texts below to
      // be taken under the book's language.
      languageIndex = bookLanguage;
      take.notes.push_back({TTakeNoteKind::LanguageSet, bookLanguage, {}});
    } else if (LanguageAt(languageIndex).letters != LanguageAt(bookLanguage).letters) {
      take.refusal = TTakeRefusal{TTakeRefusalKind::OtherLanguage, bookLanguage};
      return plan;
    } else {
      take.notes.push_back({TTakeNoteKind::PageLanguage, bookLanguage, {}});
    }
  }
  // Does nothing where the form holds a value, and runs `planned` only for a reading that exists.
  // `planned` tells whether it put anything into the plan.
  const auto fill = [&](TProposedField field, bool empty, auto&& planned) {
    const TChosenReading& reading = proposal.fields[static_cast<std::size_t>(field)];
    if (!empty) {
      return;
    }
    if (reading.certainty == TCertainty::Missing) {
      plan.unsure.push_back(field);
      return;
    }
    // `planned` must stay the first operand: it does the filling, and after the certainty test it
    // would run for disputed readings alone. A disputed value of which nothing is kept is not
    // listed as unsure.
    if (planned() && reading.certainty == TCertainty::Disputed) {
      plan.unsure.push_back(field);
    }
  };
  const bool namesEmpty = GroupIsEmpty(form, kNames);
  // A ticked "and others" holds back the authors as typed text does, though the role below looks
  // at the names alone.
  fill(TProposedField::Authors, namesEmpty && !form.andOthers, [&] {
    const std::size_t before = take.texts.size();
    PlanGroup(take, kNames, book.Authors, languageIndex);
    take.andOthers = book.AndOthers;
    return take.texts.size() > before;
  });
  if (namesEmpty && form.roleIndex != book.Role) {
    take.roleIndex = book.Role;
  }
  // Transcriptions are planned directly, with no certainty consulted, so they never add to the
  // unsure fields.
  if (GroupIsEmpty(form, kTranscriptions)) {
    PlanGroup(take, kTranscriptions, book.Transcriptions, languageIndex);
  }
  std::string title;
  for (const std::string& line : book.TitleLines) {
    title += (title.empty() ? "" : "\n") + line;
  }
  fill(TProposedField::Title, form.Text(TTextField::Title).empty(),
       [&] { return PlanField(take, TTextField::Title, title, languageIndex); });
  fill(TProposedField::Publisher, form.Text(TTextField::Publisher).empty(),
       [&] { return PlanField(take, TTextField::Publisher, book.Publisher, languageIndex); });
  // Zero means the book gives no number: the plan's value stays unset, and the false result keeps
  // a disputed zero from being listed as unsure.
  const auto number = [&](std::optional<int>& into, int value) {
    if (value != 0) {
      into = value;
    }
    return value != 0;
  };
  fill(TProposedField::Year, form.year == 0, [&] { return number(take.year, book.Year); });
  fill(TProposedField::Pages, form.pages == 0, [&] { return number(take.pages, book.Pages); });
  if (form.edition == 1 && book.Edition != 1) {
    take.edition = book.Edition;
  }
  if (form.dpi.empty() && !book.Dpi.empty()) {
    plan.dpi = book.Dpi;
  }
  plan.color = !form.color && book.Color;
  return plan;
}
