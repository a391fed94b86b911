#pragma once

#include <array>
#include <string_view>

#include "BookDescription.h"
#include "ShownText.h"

// Which letters the text fields of a book take (the transcriptions and the
// topic code take Latin letters whatever the language).
enum class TLetters { Latin, Cyrillic };

struct TLanguage {
  TBookLanguage language;
  std::string_view name;  // the language box's item, in English
  std::string_view tag;   // the language's tag, as names write it
  bool tagged;            // whether a name carries the tag
  TLetters letters;
  std::string_view locale;  // the language's BCP 47 code, for its letter case
  // The languages OCR reads a page of the book in, as Tesseract names
  // them, joined by '+': the book's first; English beside it, so that a
  // page is still read where the book's language has no data; and Russian
  // beside Latin letters, so that a page in Cyrillic letters is read in
  // them, and told, rather than read as Latin look-alikes.
  std::string_view ocr;
};

// The book languages, in the order of the language box's items: entry i is
// item i and `TBookLanguage` i.
inline constexpr std::array<TLanguage, 8> kLanguages = {{
    {blEnglish, ShownText("Languages", "English"), "en", false, TLetters::Latin, "en", "eng+rus"},
    {blRussian, ShownText("Languages", "Russian"), "ru", true, TLetters::Cyrillic, "ru", "rus+eng"},
    {blGerman, ShownText("Languages", "German"), "de", true, TLetters::Latin, "de", "deu+eng+rus"},
    {blFrench, ShownText("Languages", "French"), "fr", true, TLetters::Latin, "fr", "fra+eng+rus"},
    {blLatin, ShownText("Languages", "Latin"), "la", true, TLetters::Latin, "la", "lat+eng+rus"},
    {blSpanish, ShownText("Languages", "Spanish"), "es", true, TLetters::Latin, "es",
     "spa+eng+rus"},
    {blPolish, ShownText("Languages", "Polish"), "pl", true, TLetters::Latin, "pl", "pol+eng+rus"},
    {blUkrainian, ShownText("Languages", "Ukrainian"), "ua", true, TLetters::Latin, "uk",
     "ukr+eng"},
}};

// The language of a language box index. No selection (-1), like any index
// outside the box, is English.
const TLanguage& LanguageAt(int index);
