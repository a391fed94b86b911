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
  // them, joined by '+': the book's, and English beside it, so that a page
  // is still read where the book's language has no data.
  std::string_view ocr;
};

// The book languages, in the order of the language box's items: entry i is
// item i and `TBookLanguage` i.
inline constexpr std::array<TLanguage, 8> kLanguages = {{
    {blEnglish, ShownText("Languages", "English"), "en", false, TLetters::Latin, "en", "eng"},
    {blRussian, ShownText("Languages", "Russian"), "ru", true, TLetters::Cyrillic, "ru", "rus+eng"},
    {blGerman, ShownText("Languages", "German"), "de", true, TLetters::Latin, "de", "deu+eng"},
    {blFrench, ShownText("Languages", "French"), "fr", true, TLetters::Latin, "fr", "fra+eng"},
    {blLatin, ShownText("Languages", "Latin"), "la", true, TLetters::Latin, "la", "lat+eng"},
    {blSpanish, ShownText("Languages", "Spanish"), "es", true, TLetters::Latin, "es", "spa+eng"},
    {blPolish, ShownText("Languages", "Polish"), "pl", true, TLetters::Latin, "pl", "pol+eng"},
    {blUkrainian, ShownText("Languages", "Ukrainian"), "ua", true, TLetters::Latin, "uk",
     "ukr+eng"},
}};

// The language of a language box index. No selection (-1), like any index
// outside the box, is English.
const TLanguage& LanguageAt(int index);

// The languages OCR reads a page in for the language box's index. With no
// language chosen (-1, or any index outside the box) they are a Russian
// book's, Cyrillic and Latin letters both, so that the page's language can
// be told from what is read.
std::string_view OcrLanguagesAt(int index);
