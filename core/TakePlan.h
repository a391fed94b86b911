#pragma once

#include <optional>
#include <string>
#include <vector>

#include "BookForm.h"
#include "TakenText.h"
#include "TextFields.h"

// What the form does with text taken from a page, decided before anything
// in it changes: the window applies the plan as one step.

// Where the text is taken: a text field, or one of the number boxes.
enum class TTakeBox { Text, Year, Pages, Edition };

struct TTake {
  TTakeBox box = TTakeBox::Text;
  TTextField field = TTextField::Title;  // for TTakeBox::Text
  std::string text;
  bool ocr = false;  // read by OCR, not from the page's layer of text
};

// What the desk says under the page after a take, with the figures that
// say more; TakeNoteText puts it in words.
enum class TTakeNoteKind {
  LanguageSet,        // figure: the language the book was given from the page
  PageLanguage,       // figure: the language the page seems to be in
  NameKeptAsPrinted,  // text: a name whose case could not be told
  NamesLeftOut,       // figure: how many names found no field
};

struct TTakeNote {
  TTakeNoteKind kind = TTakeNoteKind::PageLanguage;
  long figure = 0;
  std::string text;

  bool operator==(const TTakeNote&) const = default;
};

// Why nothing was taken.
enum class TTakeRefusalKind {
  NothingToTake,   // nothing in the text for the field
  OtherLanguage,   // figure: the language the page seems to be in
  NoNumber,        // a number box, and no number for it in the text
  NameFieldsFull,  // every field of the names already holds one
};

struct TTakeRefusal {
  TTakeRefusalKind kind = TTakeRefusalKind::NothingToTake;
  long figure = 0;
};

// The text a field takes. The field marked takes it where its cursor is;
// every other field is empty and takes it whole. `printed` is a name as the
// page wrote it, before it was put in the convention's order and case, for
// the step that gives that back; empty for other fields.
struct TFieldTake {
  TTextField field = TTextField::Title;
  std::string text;
  std::string printed;
  std::vector<std::pair<TKeyRefusal, std::vector<char32_t>>> leftOut;
};

struct TTakePlan {
  std::optional<TTakeRefusal> refusal;  // set: nothing is changed
  std::optional<int> languageIndex;     // set before anything else
  std::optional<int> roleIndex;
  std::vector<TFieldTake> texts;
  bool andOthers = false;  // tick "and others"
  std::optional<int> year;
  std::optional<int> pages;
  std::optional<int> edition;
  std::vector<TTakeNote> notes;
};

// Plans `take` into the form `form`, whose language box is at its start
// state when `languageAtStart`. The page's language is set first when the
// form is empty and the box is at its start state or the page's script is
// not the book's; in a form with text, a page in another script is taken
// nothing from. Text read by OCR gets the page's own letters back; a
// Ukrainian book's text goes into Latin letters. Lines stating the edition
// set the edition box wherever they are taken. Names fill the field marked
// and the empty ones after it (from the first empty one of the group, if
// that comes before), never one already filled; the publisher's line gives
// the publisher, and its year when the year box holds 0.
TTakePlan PlanTake(const TTake& take, const TBookForm& form, bool languageAtStart);
