#include "ReadName.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "Choices.h"
#include "ComposeName.h"
#include "Languages.h"
#include "MaskTest.h"
#include "NameMarks.h"
#include "SpinRules.h"
#include "TextFields.h"
#include "TextRoutines.h"
#include "Utf8.h"

namespace {

// A whole decimal number as the composer writes one, within `range` and not
// its start value; nothing otherwise.
std::optional<int> Number(std::string_view text, const TSpinRange& range, int none) {
  const std::optional<int> value = ParseWholeNumber(text);
  if (!value || *value < range.minValue || *value > range.maxValue || *value == none ||
      IntToText(*value) != text) {
    return std::nullopt;
  }
  return value;
}

// One tag of the tag run: where it begins in the name, and what it sets.
struct TTag {
  std::size_t start;
  std::function<void(TBookDescription&)> set;
};

// The tag run at the end of `name`, read from its end, in the reverse of the
// order the composer writes it; the run begins where the body ends.
std::vector<TTag> ReadTags(std::string_view name) {
  std::vector<TTag> tags;
  std::string_view rest = name;
  if (rest.ends_with('_')) {
    const std::size_t open = rest.rfind('_', rest.size() - 2);
    if (open != rest.npos && open + 2 < rest.size()) {
      std::string topic(rest.substr(open + 1, rest.size() - open - 2));
      tags.push_back({open, [topic](TBookDescription& d) { d.TopicCode = topic; }});
      rest = rest.substr(0, open);
    }
  }
  // "(312s)", then "(600dpi)".
  if (rest.ends_with("s)")) {
    const std::size_t open = rest.rfind('(');
    if (open != rest.npos) {
      if (const std::optional<int> pages =
              Number(rest.substr(open + 1, rest.size() - open - 3), kPagesRange, 0)) {
        tags.push_back({open, [pages](TBookDescription& d) { d.Pages = *pages; }});
        rest = rest.substr(0, open);
      }
    }
  }
  for (const std::string_view dpi : kDpiTexts) {
    if (!dpi.empty() && rest.ends_with("(" + std::string(dpi) + "dpi)")) {
      const std::size_t open = rest.size() - dpi.size() - 5;
      tags.push_back({open, [dpi](TBookDescription& d) { d.Dpi = std::string(dpi); }});
      rest = rest.substr(0, open);
      break;
    }
  }
  for (auto flag = kFlagTags.rbegin(); flag != kFlagTags.rend(); ++flag) {
    if (rest.ends_with(flag->first)) {
      rest.remove_suffix(flag->first.size());
      tags.push_back(
          {rest.size(), [member = flag->second](TBookDescription& d) { d.*member = true; }});
    }
  }
  for (const TLanguage& language : kLanguages) {
    const std::string tag = "(" + std::string(language.tag) + ")";
    if (language.tagged && rest.ends_with(tag)) {
      rest.remove_suffix(tag.size());
      tags.push_back(
          {rest.size(), [book = language.language](TBookDescription& d) { d.Language = book; }});
      break;
    }
  }
  return tags;
}

// The publication block "(2ed., Acme Press, 1987)" as the composer writes
// it for `language`; false when `block` is none.
bool ReadPublication(std::string_view block, TBookDescription& d) {
  std::string_view inner = block;
  const std::string_view edition = EditionMark(d.Language);
  // "(2ed.)" alone.
  if (inner.ends_with(edition)) {
    std::string_view number = inner.substr(0, inner.size() - edition.size());
    if (const std::optional<int> value = Number(number, kEditionRange, 1)) {
      d.Edition = *value;
      return true;
    }
  }
  const std::size_t mark = inner.find(std::string(edition) + ", ");
  if (mark != inner.npos) {
    if (const std::optional<int> value = Number(inner.substr(0, mark), kEditionRange, 1)) {
      d.Edition = *value;
      inner.remove_prefix(mark + edition.size() + 2);
    }
  }
  // "Acme Press, 1987"; a publisher that ends so, such as "Acme , 23", is
  // the publisher's whole text.
  const std::size_t comma = inner.rfind(", ");
  if (comma != inner.npos) {
    const std::string_view publisher = inner.substr(0, comma);
    const std::optional<int> year = Number(inner.substr(comma + 2), kYearRange, 0);
    if (year && !publisher.empty() && TrimText(publisher) == publisher) {
      d.Year = *year;
      d.Publisher = std::string(publisher);
      return true;
    }
  }
  if (const std::optional<int> year = Number(inner, kYearRange, 0)) {
    d.Year = *year;
    return true;
  }
  d.Publisher = std::string(inner);
  return !inner.empty() && TrimText(inner) == inner;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end - start));
    if (end == text.npos) {
      return parts;
    }
    start = end + separator.size();
  }
}

// The author list before the title, as names; false when `front` does not
// begin with one.
bool ReadAuthors(std::string_view& front, TBookDescription& d, std::vector<std::string>& names,
                 bool others) {
  std::size_t end = 0;
  while ((end = front.find('.', end)) != front.npos && end + 1 < front.size() &&
         front[end + 1] != ' ') {
    ++end;
  }
  if (end == front.npos) {
    return false;
  }
  names = Split(front.substr(0, end + 1), ", ");
  front.remove_prefix(end + 1);
  // "et al." may also be read as a name, as it may have been typed.
  const std::string_view mark = OthersMark(d.Language).substr(1);
  if (!others) {
    return names.size() <= d.Authors.size();
  }
  if (names.size() >= 2 && names.back() == mark && names[names.size() - 2].ends_with('.')) {
    names.pop_back();
    d.AndOthers = true;
  } else if (names.back().ends_with(" " + std::string(mark))) {
    std::string& last = names.back();
    const std::string before = last.substr(0, last.size() - mark.size() - 1);
    if (!before.empty() && !before.ends_with('.')) {
      last = before;
      d.AndOthers = true;
    }
  }
  return names.size() <= d.Authors.size();
}

// The blank names of a list: a name of blanks alone, which the composer
// trims to nothing, and which the next name's field needed to be typed.
void FillBlanks(std::vector<std::string>& names) {
  for (std::string& name : names) {
    if (name.empty()) {
      name = " ";
    }
  }
}

// The editors' mark after the author list, if there is one, and whether the
// second author was typed: " (eds.)" says it was, " (ed.)" that it was not.
void ReadEditorsMark(std::string_view& rest, bool bare, TBookDescription& d,
                     std::vector<std::string>& names) {
  for (const bool second : {true, false}) {
    const std::string_view mark = EditorsMark(d.Language, second);
    const std::string_view written = bare ? mark.substr(1) : mark;
    // A blank second name was typed; one that is not there was not.
    const bool fits = second ? names.size() > 1 : names.size() < 2 || names[1] == " ";
    if (fits && rest.starts_with(written)) {
      rest.remove_prefix(written.size());
      d.Role = crEditor;
      if (!second && names.size() > 1) {
        names[1].clear();
      }
      return;
    }
  }
}

// The authors and transcriptions before the title, and the title; false when
// `front` does not begin with an author list, an editors' mark or a
// transcription block.
bool ReadNames(std::string_view front, TBookDescription& d, bool others) {
  std::vector<std::string> names;
  std::string_view rest = front;
  // With no names, the editors' mark or the transcriptions begin the name.
  const bool bare = front.starts_with("(_") ||
                    front.starts_with(EditorsMark(d.Language, false).substr(1)) ||
                    front.starts_with(EditorsMark(d.Language, true).substr(1));
  if (!bare && !ReadAuthors(rest, d, names, others)) {
    return false;
  }
  FillBlanks(names);
  ReadEditorsMark(rest, bare, d, names);
  if (rest.starts_with(" (_") && rest.size() < front.size()) {
    rest.remove_prefix(1);
  }
  std::vector<std::string> transcriptions;
  if (rest.starts_with("(_")) {
    const std::size_t close = rest.find("_)");
    if (close == rest.npos) {
      return false;
    }
    transcriptions = Split(rest.substr(2, close - 2), ",");
    if (transcriptions.size() > d.Transcriptions.size()) {
      return false;
    }
    FillBlanks(transcriptions);
    rest.remove_prefix(close + 2);
  }
  if (!rest.empty() && !rest.starts_with(' ')) {
    return false;
  }
  std::copy(names.begin(), names.end(), d.Authors.begin());
  std::copy(transcriptions.begin(), transcriptions.end(), d.Transcriptions.begin());
  d.TitleLines = {std::string(rest.empty() ? rest : rest.substr(1))};
  return true;
}

// Whether `field` refuses the ASCII character `c`, from a table made once
// from the fields' symbol masks.
bool RefusesAscii(TTextField field, char c) {
  static const auto kRefused = [] {
    std::array<std::array<bool, 128>, kTextFields.size()> refused{};
    for (const TTextFieldRules& rules : kTextFields) {
      for (char ascii = 0x20; ascii < 0x7F; ++ascii) {
        refused[static_cast<std::size_t>(rules.field)][static_cast<std::size_t>(ascii)] =
            MaskTest(std::string(1, ascii), rules.symbols);
      }
    }
    return refused;
  }();
  return kRefused[static_cast<std::size_t>(field)][static_cast<std::size_t>(c)];
}

// The first character of `field`'s text that its field refuses. A Russian
// book's hard sign comes back as the "~" that stands for it.
std::optional<char32_t> Refused(TTextField field, std::string_view text, bool russian) {
  const bool hardSignTaken = russian && RulesOf(field).letters == TLetterRule::Language;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80U) {
      const bool control = byte < 0x20U || byte == 0x7FU;
      if (control ||
          (RefusesAscii(field, static_cast<char>(byte)) && !(hardSignTaken && byte == '~'))) {
        return byte;
      }
      ++pos;
      continue;
    }
    const TUtf8Char c = DecodeUtf8Char(text, pos);
    if (!c.valid || MaskTest(text.substr(pos, c.size), RulesOf(field).symbols)) {
      return c.code;
    }
    pos += c.size;
  }
  return std::nullopt;
}

std::string FirstRefusal(const TBookDescription& d) {
  const auto check = [&d](TTextField field, const std::string& text) -> std::string {
    if (const std::optional<char32_t> c = Refused(field, text, d.Language == blRussian)) {
      return std::string(RulesOf(field).column) + " takes no " + DescribeCharacter(*c);
    }
    return "";
  };
  for (std::size_t i = 0; i < d.Authors.size(); ++i) {
    for (const auto& [field, text] :
         {std::pair{static_cast<TTextField>(static_cast<int>(TTextField::Author1) + i),
                    &d.Authors[i]},
          std::pair{static_cast<TTextField>(static_cast<int>(TTextField::Transcription1) + i),
                    &d.Transcriptions[i]}}) {
      if (std::string refusal = check(field, *text); !refusal.empty()) {
        return refusal;
      }
    }
  }
  for (const auto& [field, text] : {std::pair{TTextField::Title, &d.TitleLines.front()},
                                    std::pair{TTextField::Publisher, &d.Publisher},
                                    std::pair{TTextField::Topic, &d.TopicCode}}) {
    if (std::string refusal = check(field, *text); !refusal.empty()) {
      return refusal;
    }
  }
  return "";
}

// One way of reading `name`: with the first `tagCount` tags of its run (from
// the end), the publication block if `withBlock`, and an author list if
// `withNames`, with "et al." read as such if `others`. Where the way does
// not fit the name, says why.
TNameReading ReadOneWay(std::string_view name, const std::vector<TTag>& tags, std::size_t tagCount,
                        bool withBlock, bool withNames, bool others) {
  TNameReading reading;
  TBookDescription& d = reading.book;
  const std::size_t bodyEnd = tagCount == 0 ? name.size() : tags[tagCount - 1].start;
  for (std::size_t i = 0; i < tagCount; ++i) {
    tags[i].set(d);
  }
  std::string_view body = name.substr(0, bodyEnd);
  // Before the tags, the body ends with its publication block, or with the
  // blank that stood before an empty one.
  const bool blankBeforeTags = tagCount > 0 && body.ends_with(' ');
  if (blankBeforeTags) {
    body.remove_suffix(1);
  }
  if (withBlock) {
    const std::size_t open = body.rfind('(');
    if (blankBeforeTags || !body.ends_with(')') || open == body.npos ||
        (open > 0 && body[open - 1] != ' ') || body.substr(open).find('_') != body.npos ||
        !ReadPublication(body.substr(open + 1, body.size() - open - 2), d)) {
      reading.problem = "no publication block";
      return reading;
    }
    body = body.substr(0, open == 0 ? 0 : open - 1);
  } else if (tagCount > 0 && !blankBeforeTags && !body.empty()) {
    reading.problem = "no blank before the tags";
    return reading;
  }
  if (withNames) {
    if (!ReadNames(body, d, others)) {
      reading.problem = "no author list";
      return reading;
    }
  } else {
    d.TitleLines = {std::string(body)};
  }
  // The composer drops one full stop at the end of the title.
  if (d.TitleLines.front().ends_with('.')) {
    d.TitleLines.front() += '.';
  }
  if (const std::string refusal = FirstRefusal(d); !refusal.empty()) {
    reading.problem = "not a book's name: the " + refusal;
    return reading;
  }
  const std::string composed = ComposeName(d);
  if (composed != name) {
    reading.problem =
        "not a book's name as the convention writes it, which would be \"" + composed + "\"";
  }
  return reading;
}

}  // namespace

TNameReading ReadName(std::string_view name) {
  if (name.empty()) {
    return {TBookDescription{}, "the name is empty"};
  }
  // The most the name tells first: every tag, the publication block, the
  // authors; then less, until a reading fits. A tag, a block or a list
  // that does not fit is the title's own text.
  const std::vector<TTag> tags = ReadTags(name);
  std::optional<TNameReading> closest;
  for (std::size_t tagCount = tags.size() + 1; tagCount-- > 0;) {
    for (const bool withBlock : {true, false}) {
      for (const auto& [withNames, others] :
           {std::pair{true, true}, std::pair{true, false}, std::pair{false, false}}) {
        TNameReading reading = ReadOneWay(name, tags, tagCount, withBlock, withNames, others);
        if (reading.problem.empty()) {
          return reading;
        }
        if (!closest && reading.problem.starts_with("not a book's name")) {
          closest = std::move(reading);
        }
      }
    }
  }
  return closest.value_or(TNameReading{TBookDescription{}, "not a book's name"});
}
