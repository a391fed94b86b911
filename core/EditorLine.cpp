#include "EditorLine.h"

#include <array>

#include "TextRoutines.h"
#include "Utf32Text.h"

namespace {

struct TEditorWords {
  std::u32string_view words;  // in small letters, one blank between words
  bool russianGenitive;
};

// What comes before the editors' names. Longer phrases come before the
// shorter ones they begin with.
constexpr auto kEditorsBefore = std::to_array<TEditorWords>({
    {U"под общей редакцией", true},
    {U"под общ. ред.", true},
    {U"под научной редакцией", true},
    {U"под науч. ред.", true},
    {U"под редакцией", true},
    {U"под ред.", true},
    {U"ответственный редактор", false},
    {U"отв. ред.", false},
    {U"редакторы", false},
    {U"редактор", false},
    {U"за загальною редакцією", false},
    {U"за редакцією", false},
    {U"за ред.", false},
    {U"edited by", false},
    {U"ed. by", false},
    {U"editors", false},
    {U"editor", false},
    {U"herausgegeben von", false},
    {U"hrsg. von", false},
    {U"hg. von", false},
    {U"herausgeber", false},
    {U"pod redakcją naukową", false},
    {U"pod redakcją", false},
    {U"pod red.", false},
    {U"redaktor naukowy", false},
    {U"redaktor", false},
    {U"sous la direction de", false},
    {U"sous la dir. de", false},
    {U"édité par", false},
    {U"editado por", false},
});

// What comes after them.
constexpr auto kEditorsAfter = std::to_array<std::u32string_view>(
    {U"(ed.)", U"(eds.)", U"(hrsg.)", U"(hg.)", U"(red.)", U"(ред.)", U"(éd.)", U"(éds.)"});

bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Where the text after `words` begins when `text` begins with them, blanks
// in them matching any run of blanks and line breaks, and the words ending
// where a word does.
std::optional<std::size_t> AfterWords(std::u32string_view text, std::u32string_view words) {
  std::size_t pos = 0;
  for (const char32_t w : words) {
    if (w == ' ') {
      if (pos >= text.size() || !IsSpace(text[pos])) {
        return std::nullopt;
      }
      while (pos < text.size() && IsSpace(text[pos])) {
        ++pos;
      }
      continue;
    }
    if (pos >= text.size() || text[pos] != w) {
      return std::nullopt;
    }
    ++pos;
  }
  if (pos < text.size() && words.back() != '.' && !IsSpace(text[pos]) && text[pos] != ':') {
    return std::nullopt;
  }
  return pos;
}

std::string Trimmed(std::u32string_view text) {
  while (!text.empty() && (IsSpace(text.front()) || text.front() == ':')) {
    text.remove_prefix(1);
  }
  return TrimText(ToUtf8(text));
}

}  // namespace

std::optional<TEditorLine> ReadEditorLine(std::string_view text) {
  std::u32string codes = ToUtf32(TrimText(text));
  const std::u32string lowered = Lowered(codes);
  for (const TEditorWords& before : kEditorsBefore) {
    if (const std::optional<std::size_t> after = AfterWords(lowered, before.words)) {
      return TEditorLine{Trimmed(std::u32string_view(codes).substr(*after)),
                         before.russianGenitive};
    }
  }
  for (const std::u32string_view after : kEditorsAfter) {
    if (lowered.size() > after.size() && lowered.ends_with(after)) {
      codes.resize(codes.size() - after.size());
      return TEditorLine{Trimmed(codes), false};
    }
  }
  return std::nullopt;
}
