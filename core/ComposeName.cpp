#include "ComposeName.h"

#include <cstddef>

#include "Languages.h"
#include "NameMarks.h"
#include "TextRoutines.h"
#include "Title.h"
#include "Transliterate.h"
#include "UnicodeForm.h"

namespace {

// Each clean-up below gives in one scan the text that repeating its
// replacements until nothing changes would give.

// Drops every blank whose nearest kept character to the left is `before`.
// With "." this joins initials ("Smith J.  K." becomes "Smith J.K."); with a
// blank it collapses each run of blanks to one.
std::string DropBlanksAfter(std::string_view text, char before) {
  std::string out(text.size(), '\0');
  std::size_t kept = 0;
  for (const char c : text) {
    if (c == ' ' && kept > 0 && out[kept - 1] == before) {
      continue;
    }
    out[kept++] = c;
  }
  out.resize(kept);
  return out;
}

// Drops every run of blanks that touches a full stop on either side:
// "Ivanov I . I." becomes "Ivanov I.I.".
std::string TightenFullStops(std::string_view block) {
  std::string out;
  out.reserve(block.size());
  std::size_t pos = 0;
  while (pos < block.size()) {
    if (block[pos] != ' ') {
      out += block[pos++];
      continue;
    }
    const std::size_t runEnd = block.find_first_not_of(' ', pos);
    const bool afterStop = pos > 0 && block[pos - 1] == '.';
    const bool beforeStop = runEnd != std::string_view::npos && block[runEnd] == '.';
    const std::size_t end = runEnd == std::string_view::npos ? block.size() : runEnd;
    if (!afterStop && !beforeStop) {
      out.append(block.substr(pos, end - pos));
    }
    pos = end;
  }
  return out;
}

// "(ru)" for a Russian book; nothing for an English one.
std::string LanguageTag(TBookLanguage language) {
  const TLanguage& entry = LanguageAt(static_cast<int>(language));
  return entry.tagged ? "(" + std::string(entry.tag) + ")" : std::string();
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

std::string PublicationBlock(const TBookDescription& d) {
  std::string editionWithComma;
  std::string plainEdition;
  if (d.Edition != 1) {
    const std::string number = IntToText(d.Edition);
    plainEdition = number + std::string(EditionMark(d.Language));
    editionWithComma = plainEdition + ", ";
  }
  const std::string publisher = TrimText(d.Publisher);
  const std::string year = IntToText(d.Year);
  if (!publisher.empty()) {
    return "(" + editionWithComma + publisher + (d.Year != 0 ? ", " + year : "") + ")";
  }
  if (d.Year != 0) {
    return "(" + editionWithComma + year + ")";
  }
  return plainEdition.empty() ? "" : "(" + plainEdition + ")";
}

std::string AuthorList(const TBookDescription& d) {
  const std::size_t count = FilledCount(d.Authors);
  std::string list;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) {
      list += ", ";
    }
    list += TrimText(d.Authors[i]);
  }
  list = DropBlanksAfter(list, '.');
  if (!list.empty()) {
    const bool endsWithStop = EndsWithChar(list, U'.');
    if (!d.AndOthers && !endsWithStop) {
      list += ".";
    } else if (d.AndOthers && endsWithStop) {
      list += ",";
    }
  }
  if (d.AndOthers) {
    list += OthersMark(d.Language);
  }
  if (d.Role == crEditor) {
    list += EditorsMark(d.Language, !d.Authors[1].empty());
  }
  return list;
}

std::string TranscriptionBlock(const TBookDescription& d) {
  const std::size_t count = FilledCount(d.Transcriptions);
  if (count == 0) {
    return "";
  }
  std::string block = " (_";
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) {
      block += ",";
    }
    block += TrimText(d.Transcriptions[i]);
  }
  block += "_)";
  return TightenFullStops(block);
}

std::string TagRun(const TBookDescription& d) {
  std::string tags = LanguageTag(d.Language);
  for (const auto& [tag, flag] : kFlagTags) {
    if (d.*flag) {
      tags += tag;
    }
  }
  // Appended piece by piece: GCC 12 at -O3 takes "(" + text for an
  // overlapping copy and warns.
  if (!d.Dpi.empty()) {
    tags += "(";
    tags += d.Dpi;
    tags += "dpi)";
  }
  if (d.Pages != 0) {
    tags += "(";
    tags += IntToText(d.Pages);
    tags += "s)";
  }
  if (!d.TopicCode.empty()) {
    tags += "_";
    tags += d.TopicCode;
    tags += "_";
  }
  return tags;
}

// The name of a description whose texts are all in Normalization Form C.
std::string ComposeNormalName(const TBookDescription& description) {
  const std::string body = AuthorList(description) + TranscriptionBlock(description) + " " +
                           ComposeTitle(description.TitleLines) + " " +
                           PublicationBlock(description);
  return TrimText(Transliterate(DropBlanksAfter(body, ' ')) + TagRun(description));
}

}  // namespace

std::string ComposeName(const TBookDescription& description) {
  if (IsNfc(description)) {
    return ComposeNormalName(description);
  }
  return ComposeNormalName(ToNfc(description));
}
