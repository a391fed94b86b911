#include "ComposeName.h"

#include <cstddef>

#include "Languages.h"
#include "NameMarks.h"
#include "TextRoutines.h"
#include "Title.h"
#include "Transliterate.h"
#include "UnicodeForm.h"

namespace {

// Room for the name of most books at once, so that it is seldom moved.
constexpr std::size_t kNameReserve = 256;

// Each clean-up below gives in one scan the text that repeating its
// replacements until nothing changes would give. Each works in place on the
// part of `text` from `from` on, which it can only shorten.

// Drops every blank whose nearest kept character to the left in the part is
// `before`. With "." this joins initials ("Smith J.  K." becomes
// "Smith J.K."); with a blank it collapses each run of blanks to one.
void DropBlanksAfter(std::string& text, std::size_t from, char before) {
  // Nothing moves before the first blank that follows `before`, and most
  // texts have none.
  char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t first = from;
  while (first + 1 < size && !(data[first] == before && data[first + 1] == ' ')) {
    ++first;
  }
  if (first + 1 >= size) {
    return;
  }
  std::size_t kept = first + 1;
  for (std::size_t pos = kept; pos < size; ++pos) {
    const char c = data[pos];
    if (c == ' ' && kept > from && data[kept - 1] == before) {
      continue;
    }
    data[kept++] = c;
  }
  text.resize(kept);
}

// Drops every run of blanks in the part that touches a full stop on either
// side: "Ivanov I . I." becomes "Ivanov I.I.".
void TightenFullStops(std::string& text, std::size_t from) {
  std::size_t kept = from;
  std::size_t pos = from;
  // The last character before a run of blanks; none before the part.
  char previous = '\0';
  while (pos < text.size()) {
    if (text[pos] != ' ') {
      previous = text[pos];
      text[kept++] = text[pos++];
      continue;
    }
    std::size_t end = pos;
    while (end < text.size() && text[end] == ' ') {
      ++end;
    }
    const bool afterStop = previous == '.';
    const bool beforeStop = end < text.size() && text[end] == '.';
    if (!afterStop && !beforeStop) {
      for (; pos < end; ++pos) {
        text[kept++] = ' ';
      }
    }
    pos = end;
  }
  text.resize(kept);
}

// The position of the last field that is not empty as typed; 0 when all are.
template <typename Fields>
std::size_t FilledCount(const Fields& fields) {
  for (std::size_t n = fields.size(); n > 0; --n) {
    if (!fields[n - 1].empty()) {
      return n;
    }
  }
  return 0;
}

void AppendPublicationBlock(std::string& name, const TBookDescription& d) {
  std::string plainEdition;
  if (d.Edition != 1) {
    plainEdition = IntToText(d.Edition);
    plainEdition += EditionMark(d.Language);
  }
  const std::string_view publisher = TrimmedView(d.Publisher);
  if (publisher.empty() && d.Year == 0) {
    if (!plainEdition.empty()) {
      name += '(';
      name += plainEdition;
      name += ')';
    }
    return;
  }
  name += '(';
  if (!plainEdition.empty()) {
    name += plainEdition;
    name += ", ";
  }
  name += publisher;
  if (d.Year != 0) {
    if (!publisher.empty()) {
      name += ", ";
    }
    name += IntToText(d.Year);
  }
  name += ')';
}

void AppendAuthorList(std::string& name, const TBookDescription& d) {
  const std::size_t start = name.size();
  const std::size_t count = FilledCount(d.Authors);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) {
      name += ", ";
    }
    name += TrimmedView(d.Authors[i]);
  }
  DropBlanksAfter(name, start, '.');
  if (name.size() > start) {
    const bool endsWithStop = name.back() == '.';
    if (!d.AndOthers && !endsWithStop) {
      name += '.';
    } else if (d.AndOthers && endsWithStop) {
      name += ',';
    }
  }
  if (d.AndOthers) {
    name += OthersMark(d.Language);
  }
  if (d.Role == crEditor) {
    name += EditorsMark(d.Language, !d.Authors[1].empty());
  }
}

void AppendTranscriptionBlock(std::string& name, const TBookDescription& d) {
  const std::size_t count = FilledCount(d.Transcriptions);
  if (count == 0) {
    return;
  }
  const std::size_t start = name.size();
  name += " (_";
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) {
      name += ',';
    }
    name += TrimmedView(d.Transcriptions[i]);
  }
  name += "_)";
  TightenFullStops(name, start);
}

// "(ru)" for a Russian book, the scan's flags, dpi, pages and topic.
void AppendTagRun(std::string& name, const TBookDescription& d) {
  const TLanguage& language = LanguageAt(static_cast<int>(d.Language));
  if (language.tagged) {
    name += '(';
    name += language.tag;
    name += ')';
  }
  for (const auto& [tag, flag] : kFlagTags) {
    if (d.*flag) {
      name += tag;
    }
  }
  if (!d.Dpi.empty()) {
    name += '(';
    name += d.Dpi;
    name += "dpi)";
  }
  if (d.Pages != 0) {
    name += '(';
    name += IntToText(d.Pages);
    name += "s)";
  }
  if (!d.TopicCode.empty()) {
    name += '_';
    name += d.TopicCode;
    name += '_';
  }
}

// The name of a description whose texts are all in Normalization Form C.
std::string ComposeNormalName(const TBookDescription& description) {
  std::string body;
  body.reserve(kNameReserve);
  AppendAuthorList(body, description);
  AppendTranscriptionBlock(body, description);
  body += ' ';
  AppendTitle(body, description.TitleLines);
  body += ' ';
  AppendPublicationBlock(body, description);
  DropBlanksAfter(body, 0, ' ');
  std::string name = Transliterate(body);
  AppendTagRun(name, description);
  const std::string_view trimmed = TrimmedView(name);
  return trimmed.size() == name.size() ? name : std::string(trimmed);
}

}  // namespace

std::string ComposeName(const TBookDescription& description) {
  if (IsNfc(description)) {
    return ComposeNormalName(description);
  }
  return ComposeNormalName(ToNfc(description));
}
