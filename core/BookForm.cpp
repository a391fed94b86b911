/*
 * Carries the plain values of a form over into a book description, the language looked up by its
 * index and most texts moved rather than copied, and tells a form without text from one that holds
 * some.
 */
#include "BookForm.h"

#include <algorithm>
#include <utility>

#include "Languages.h"
#include "Title.h"

// Only emptiness is tested, so a single blank in a field counts as text.
bool FormHasNoText(const TBookForm& form) {
  return !form.andOthers && std::all_of(form.texts.begin(), form.texts.end(),
                                        [](const std::string& text) { return text.empty(); });
}

// The form is taken by value because its texts are moved out of it. Ask for each field once only:
// a second call of `text` for the same one would find what the first left behind.
TBookDescription DescribeBook(TBookForm form) {
  const auto text = [&form](TTextField field) { return std::move(form.Text(field)); };
  // Made whole in one expression, so that no member is made twice.
  return {
      .Language = LanguageAt(form.languageIndex).language,
      .Role = form.roleIndex == crEditor ? crEditor : crAuthor,
      .Authors = {text(TTextField::Author1), text(TTextField::Author2), text(TTextField::Author3),
                  text(TTextField::Author4)},
      .Transcriptions = {text(TTextField::Transcription1), text(TTextField::Transcription2),
                         text(TTextField::Transcription3), text(TTextField::Transcription4)},
      .AndOthers = form.andOthers,
      .TitleLines = SplitTitleLines(form.Text(TTextField::Title)),
      .Year = form.year,
      .Pages = form.pages,
      .Dpi = std::move(form.dpi),
      .Publisher = text(TTextField::Publisher),
      .Edition = form.edition,
      .TopicCode = text(TTextField::Topic),
      .Landscape = form.landscape,
      .Ocr = form.ocr,
      .Color = form.color,
      .Kromsated = form.kromsated,
  };
}
