/*
 * Turns the plain values of a form into a book description, field by field. The form arrives by
 * value, so its texts can be moved out while a caller that passes a named form keeps its own.
 */
#include "BookForm.h"

#include <utility>

#include "Languages.h"
#include "Title.h"

TBookDescription DescribeBook(TBookForm form) {
  TBookDescription d;
  d.Language = LanguageAt(form.languageIndex).language;
  // Compared, not cast: -1 or any index other than 1 gives `crAuthor`, so no value outside the
  // enum gets into the description.
  d.Role = form.roleIndex == crEditor ? crEditor : crAuthor;
  const TTextField authors[] = {TTextField::Author1, TTextField::Author2, TTextField::Author3,
                                TTextField::Author4};
  const TTextField transcriptions[] = {TTextField::Transcription1, TTextField::Transcription2,
                                       TTextField::Transcription3, TTextField::Transcription4};
  for (std::size_t i = 0; i < d.Authors.size(); ++i) {
    // Name number i + 1 sits at index i, whatever the order of `TTextField`.
    d.Authors[i] = std::move(form.Text(authors[i]));
    d.Transcriptions[i] = std::move(form.Text(transcriptions[i]));
  }
  d.AndOthers = form.andOthers;
  d.TitleLines = SplitTitleLines(form.Text(TTextField::Title));
  d.Year = form.year;
  d.Pages = form.pages;
  d.Dpi = std::move(form.dpi);
  d.Publisher = std::move(form.Text(TTextField::Publisher));
  d.Edition = form.edition;
  d.TopicCode = std::move(form.Text(TTextField::Topic));
  d.Landscape = form.landscape;
  d.Ocr = form.ocr;
  d.Color = form.color;
  d.Kromsated = form.kromsated;
  return d;
}
