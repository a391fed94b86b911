#pragma once

#include <array>
#include <optional>
#include <string_view>

// The eleven free-text fields of a book, which check every typed character.
enum class TTextField {
  Author1,
  Author2,
  Author3,
  Author4,
  Transcription1,
  Transcription2,
  Transcription3,
  Transcription4,
  Title,
  Publisher,
  Topic,
};

// Whose letters a field takes: the book language's, or always Latin ones.
enum class TLetterRule { Language, AlwaysLatin };

struct TTextFieldRules {
  TTextField field;
  std::string_view control;  // the window's control
  std::string_view column;   // the catalogue's column
  TLetterRule letters;
  // A mask of the form "*[...]*" that is true for a one-character text
  // exactly when the character is one of the symbols the field refuses.
  std::string_view symbols;
  // The field that must hold text before this one takes typing.
  std::optional<TTextField> previous;
  // The number of a numbered field (author 1 to 4, transcription 1 to 4),
  // 0 for the others.
  int number;
};

inline constexpr std::string_view kNameSymbols = "*[<0-9><,()_:*/+^=`&$?!~%#@|>]*";
inline constexpr std::string_view kTitleSymbols = "*[<_*/`&$?~%#@|>]*";
inline constexpr std::string_view kPublisherSymbols = "*[<()_:*/+^=`&$?!~%#@>]*";
inline constexpr std::string_view kTopicSymbols = "*[<0-9>.,<()_:*/+^=`&$?!~%#@>]*";

// Entry i is `TTextField` i.
inline constexpr std::array<TTextFieldRules, 11> kTextFields = {{
    {TTextField::Author1, "Edit1", "author1", TLetterRule::Language, kNameSymbols, std::nullopt, 1},
    {TTextField::Author2, "Edit2", "author2", TLetterRule::Language, kNameSymbols,
     TTextField::Author1, 2},
    {TTextField::Author3, "Edit3", "author3", TLetterRule::Language, kNameSymbols,
     TTextField::Author2, 3},
    {TTextField::Author4, "Edit4", "author4", TLetterRule::Language, kNameSymbols,
     TTextField::Author3, 4},
    {TTextField::Transcription1, "Edit6", "transcription1", TLetterRule::AlwaysLatin, kNameSymbols,
     std::nullopt, 1},
    {TTextField::Transcription2, "Edit7", "transcription2", TLetterRule::AlwaysLatin, kNameSymbols,
     TTextField::Transcription1, 2},
    {TTextField::Transcription3, "Edit8", "transcription3", TLetterRule::AlwaysLatin, kNameSymbols,
     TTextField::Transcription2, 3},
    {TTextField::Transcription4, "Edit9", "transcription4", TLetterRule::AlwaysLatin, kNameSymbols,
     TTextField::Transcription3, 4},
    {TTextField::Title, "Memo1", "title", TLetterRule::Language, kTitleSymbols, std::nullopt, 0},
    {TTextField::Publisher, "Edit5", "publisher", TLetterRule::Language, kPublisherSymbols,
     std::nullopt, 0},
    {TTextField::Topic, "Edit10", "topic", TLetterRule::AlwaysLatin, kTopicSymbols, std::nullopt,
     0},
}};

const TTextFieldRules& RulesOf(TTextField field);
