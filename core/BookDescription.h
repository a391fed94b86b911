#pragma once

#include <array>
#include <string>
#include <vector>

// The book languages, in the order of the language box's items.
enum TBookLanguage {
  blEnglish = 0,
  blRussian = 1,
  blGerman = 2,
  blFrench = 3,
  blLatin = 4,
  blSpanish = 5,
  blPolish = 6,
  blUkrainian = 7,
};

// Whether the names of a book are its authors or its editors.
enum TContributorRole {
  crAuthor = 0,
  crEditor = 1,
};

// Everything the user entered about one book. Texts are UTF-8; index 0 of
// `Authors` and `Transcriptions` is name number 1. Every member starts at the
// value the window shows before anything is touched.
struct TBookDescription {
  TBookLanguage Language = blEnglish;
  TContributorRole Role = crAuthor;
  std::array<std::string, 4> Authors;
  std::array<std::string, 4> Transcriptions;
  bool AndOthers = false;
  std::vector<std::string> TitleLines{std::string()};
  int Year = 0;
  int Pages = 0;
  std::string Dpi;
  std::string Publisher;
  int Edition = 1;
  std::string TopicCode;
  bool Landscape = false;
  bool Ocr = false;
  bool Color = false;
  bool Kromsated = false;
};
