/*
 * Works out what a take would change in the book form and returns it as a plan, leaving the form
 * itself alone. PlanTake settles the language first, because the mending of look-alikes, the
 * Ukrainian conversion and the fields' filters go by it. Number boxes then get their figure and
 * return; a text loses its edition lines and goes on to PlanText, and from there to PlanNames for
 * a numbered field. The helpers add to one shared plan, and a refusal takes the place of all that
 * was gathered.
 */
#include "TakePlan.h"

#include <algorithm>
#include <array>

#include "EditionNumber.h"
#include "EditorLine.h"
#include "Languages.h"
#include "LookAlikes.h"
#include "NameList.h"
#include "NameOrder.h"
#include "PageLanguage.h"
#include "PublisherLine.h"
#include "RussianGenitive.h"
#include "TextRoutines.h"
#include "UkrainianLatin.h"

namespace {

TTakePlan Refused(TTakeRefusalKind kind, long figure = 0) {
  TTakePlan plan;
  plan.refusal = TTakeRefusal{kind, figure};
  return plan;
}

// The lines of `text` that state no edition; the edition of the last that
// does goes into `edition`.
std::string WithoutEdition(const std::string& text, std::optional<int>& edition) {
  std::string rest;
  std::size_t start = 0;
  // For "ab", `end` is 2 and `start` becomes 3, past the size, which ends the loop; `<=` still
  // gives an empty text its one pass.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    if (const std::optional<int> number = EditionIn(line)) {
      edition = number;
    } else {
      rest += (rest.empty() ? "" : "\n") + line;
    }
    start = end + 1;
  }
  return rest;
}

// The fields of the names a numbered field belongs to, from number 1.
std::array<TTextField, 4> GroupOf(TTextField field) {
  // Relies on the order of TTextField, authors before transcriptions. The title and later fields
  // would get the transcriptions too, so only numbered fields may be passed.
  if (field < TTextField::Transcription1) {
    return {TTextField::Author1, TTextField::Author2, TTextField::Author3, TTextField::Author4};
  }
  return {TTextField::Transcription1, TTextField::Transcription2, TTextField::Transcription3,
          TTextField::Transcription4};
}

// Text for a field of a book in `language`: a Ukrainian book's in Latin
// letters, as its fields take them.
std::string ForBook(const std::string& text, TBookLanguage language) {
  return language == blUkrainian ? UkrainianToLatin(text) : text;
}

void PlanNames(TTakePlan& plan, const TTake& take, const TBookForm& form, std::string text,
               TBookLanguage language, int languageIndex) {
  bool genitive = false;
  if (const std::optional<TEditorLine> editors = ReadEditorLine(text)) {
    // Left unset when the form has this role already, so that PlanTake does not count an unchanged
    // role as something taken.
    if (form.roleIndex != crEditor) {
      plan.roleIndex = crEditor;
    }
    genitive = editors->russianGenitive && language == blRussian;
    text = editors->names;
  }
  const TNameList list = SplitNames(text);
  const std::array<TTextField, 4> group = GroupOf(take.field);
  // A numbered field takes nothing while the one before it is empty: the
  // names begin at the first empty field before the one marked, if any.
  const auto marked = static_cast<std::size_t>(RulesOf(take.field).number - 1);
  // With Author3 marked, `marked` is 2; if Author1 holds a name and Author2 is empty, `first`
  // becomes 1 and the names go in from Author2.
  std::size_t first = marked;
  for (std::size_t i = 0; i < marked; ++i) {
    if (form.Text(group[i]).empty()) {
      first = i;
      break;
    }
  }
  std::vector<TTextField> free;
  for (std::size_t i = first; i < group.size(); ++i) {
    if (form.Text(group[i]).empty()) {
      free.push_back(group[i]);
    }
  }
  std::size_t placed = 0;
  std::size_t leftOut = 0;
  for (std::size_t n = 0; n < list.names.size(); ++n) {
    const std::string& name = list.names[n];
    std::string ordered = name;
    if (genitive) {
      const TNominative nominative = NominativeOf(name);
      ordered = nominative.name;
      if (!nominative.certain) {
        plan.notes.push_back({TTakeNoteKind::NameKeptAsPrinted, 0, name});
      }
    }
    if (placed == free.size()) {
      ++leftOut;
      continue;
    }
    const TTextField field = free[placed];
    TTakenText taken = TakeText(field, ForBook(ordered, language), languageIndex);
    // A name of which the field's rules leave nothing uses up no field: the next name is offered
    // the same one.
    if (taken.text.empty()) {
      continue;
    }
    TFieldTake each{field, taken.text, {}, std::move(taken.leftOut)};
    // Taken by the same index as the name, so `list.printed` must run in step with `list.names`.
    each.printed = TakeText(field, ForBook(list.printed[n], language), languageIndex).text;
    plan.texts.push_back(std::move(each));
    ++placed;
  }
  if (free.empty() && !list.names.empty()) {
    plan = Refused(TTakeRefusalKind::NameFieldsFull);
    return;
  }
  if (leftOut > 0) {
    plan.andOthers = true;
    plan.notes.push_back({TTakeNoteKind::NamesLeftOut, static_cast<long>(leftOut), {}});
  }
  plan.andOthers = plan.andOthers || list.andOthers;
}

void PlanText(TTakePlan& plan, const TTake& take, const TBookForm& form, const std::string& text,
              TBookLanguage language, int languageIndex) {
  if (RulesOf(take.field).number != 0) {
    PlanNames(plan, take, form, text, language, languageIndex);
    return;
  }
  std::string taken = text;
  if (take.field == TTextField::Publisher) {
    const TPublisherLine line = ReadPublisherLine(text, LanguageAt(languageIndex).locale);
    if (line.year && form.year == 0) {
      plan.year = line.year;
    }
    taken = line.publisher;
  }
  TTakenText fit = TakeText(take.field, ForBook(taken, language), languageIndex);
  if (!fit.text.empty()) {
    plan.texts.push_back({take.field, fit.text, {}, std::move(fit.leftOut)});
  }
}

}  // namespace

TTakePlan PlanTake(const TTake& take, const TBookForm& form, bool languageAtStart) {
  int languageIndex = form.languageIndex;
  TBookLanguage language = LanguageAt(languageIndex).language;
  TTakePlan plan;
  std::string text = take.text;
  // The number boxes take figures whatever the language.
  if (take.box == TTakeBox::Text) {
    // The transcriptions and the topic take Latin letters in any book.
    const bool latinField = RulesOf(take.field).letters == TLetterRule::AlwaysLatin;
    const std::optional<TBookLanguage> page = latinField ? std::nullopt : PageLanguage(text);
    if (page) {
      const bool fits = ScriptFits(text, language);
      // A page whose script fits matters only while the language box is at its start state: a
      // German page then switches an empty English form to German, but once the box has been set,
      // the same page passes without a note.
      if (!fits || (languageAtStart && *page != language)) {
        if (FormHasNoText(form)) {
          plan.languageIndex = *page;
          languageIndex = *page;
          language = *page;
          plan.notes.push_back({TTakeNoteKind::LanguageSet, *page, {}});
        } else if (!fits) {
          return Refused(TTakeRefusalKind::OtherLanguage, *page);
        } else {
          plan.notes.push_back({TTakeNoteKind::PageLanguage, *page, {}});
        }
      }
    }
    if (take.ocr) {
      text = MendLookAlikes(text, latinField ? TScript::Latin : PageScriptOf(language));
    }
  }
  switch (take.box) {
    case TTakeBox::Year:
    case TTakeBox::Pages: {
      const bool year = take.box == TTakeBox::Year;
      const std::optional<int> number = NumberIn(text, year ? kYearRange : kPagesRange, year);
      if (!number) {
        return Refused(TTakeRefusalKind::NoNumber);
      }
      (year ? plan.year : plan.pages) = number;
      return plan;
    }
    case TTakeBox::Edition:
      // A stated edition comes first; a bare figure is looked for only when there is none, and
      // within 1 to 99.
      plan.edition = EditionIn(text);
      if (!plan.edition) {
        plan.edition = NumberIn(text, kEditionRange, false);
      }
      if (!plan.edition) {
        return Refused(TTakeRefusalKind::NoNumber);
      }
      return plan;
    case TTakeBox::Text:
      break;
  }
  const std::string rest = WithoutEdition(text, plan.edition);
  if (!TrimText(rest).empty()) {
    PlanText(plan, take, form, rest, language, languageIndex);
  }
  // A refusal from PlanNames must go out before the next check, which would find its plan empty
  // and answer NothingToTake instead of NameFieldsFull.
  if (plan.refusal) {
    return plan;
  }
  // A new language or a note alone does not count as something taken: the plan is dropped, and the
  // book keeps its language.
  if (plan.texts.empty() && !plan.edition && !plan.year && !plan.roleIndex) {
    return Refused(TTakeRefusalKind::NothingToTake);
  }
  return plan;
}
