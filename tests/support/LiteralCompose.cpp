/*
 * Builds a book's file name from its description in plain steps. The title, publication, authors
 * and transcriptions are put together as separate pieces, each with its own clean-up of dots, then
 * joined with blanks and squeezed. The joined text is transliterated before the tags are added.
 */
#include "LiteralCompose.h"

#include "MaskTest.h"
#include "TextRoutines.h"
#include "Transliterate.h"

namespace {

// Ends only if each pass removes some of what the mask finds, so `to` must be shorter than `from`.
// Four blanks become two, then one.
std::string Repeat(std::string text, const char* mask, const char* from, const char* to) {
  while (MaskTest(text, mask)) {
    text = ReplaceEvery(text, from, to);
  }
  return text;
}

// Gives the position of the last filled field, not how many are filled: with the first and third
// filled it is 3, and the empty second still gets its separator. The fields must number at least
// four.
template <typename Fields>
std::size_t LastFilled(const Fields& fields) {
  if (!fields[3].empty()) {
    return 4;
  }
  if (!fields[2].empty()) {
    return 3;
  }
  if (!fields[1].empty()) {
    return 2;
  }
  return fields[0].empty() ? 0 : 1;
}

}  // namespace

std::string LiteralCompose(const TBookDescription& d) {
  const bool russian = d.Language == blRussian;
  // The language value is the index, so the order must match the enumeration.
  const char* const languageTags[] = {"", "(ru)", "(de)", "(fr)", "(la)", "(es)", "(pl)", "(ua)"};
  const std::string languageTag = languageTags[d.Language];
  const std::string flagTags = std::string(d.Landscape ? "(L)" : "") + (d.Ocr ? "(T)" : "") +
                               (d.Color ? "(C)" : "") + (d.Kromsated ? "(K)" : "");

  std::string title;
  for (const std::string& line : d.TitleLines) {
    // An empty line ends the title even if filled ones follow. Lines are joined with nothing
    // between them.
    if (line.empty()) {
      break;
    }
    title += line;
  }
  if (EndsWithChar(title, U'.')) {
    title.erase(title.size() - 1);
  }

  const std::string year = IntToText(d.Year);
  const std::string dpiTag = d.Dpi.empty() ? "" : "(" + d.Dpi + "dpi)";
  const std::string pagesTag = d.Pages == 0 ? "" : "(" + IntToText(d.Pages) + "s)";
  std::string editionWithComma;
  std::string plainEdition;
  // A first edition is not mentioned. The form with a comma goes before a publisher or year, the
  // plain one stands alone: "(2ed., 1987)" but "(2ed.)".
  if (d.Edition != 1) {
    editionWithComma = IntToText(d.Edition) + (russian ? "e izd., " : "ed., ");
    plainEdition = IntToText(d.Edition) + (russian ? "e izd." : "ed.");
  }
  const std::string p = TrimText(d.Publisher);
  std::string publication;
  if (!p.empty() && d.Year == 0) {
    publication = "(" + editionWithComma + p + ")";
  } else if (!p.empty()) {
    publication = "(" + editionWithComma + p + ", " + year + ")";
  } else if (d.Year != 0) {
    publication = "(" + editionWithComma + year + ")";
  } else if (!plainEdition.empty()) {
    publication = "(" + plainEdition + ")";
  }

  std::string editorMark;
  if (d.Role == crEditor) {
    if (russian || d.Language == blFrench) {
      editorMark = " (red.)";
    } else {
      editorMark = d.Authors[1].empty() ? " (ed.)" : " (eds.)";
    }
  }
  const std::string andOthersMark = !d.AndOthers ? "" : russian ? " i dr." : " et al.";
  const std::string topic = d.TopicCode.empty() ? "" : "_" + d.TopicCode + "_";

  std::string list;
  for (std::size_t i = 0; i < LastFilled(d.Authors); ++i) {
    list += (i > 0 ? ", " : "") + TrimText(d.Authors[i]);
  }
  list = Repeat(list, "*. *", ". ", ".");
  // The list ends in exactly one added dot, unless the mark for further authors follows and brings
  // its own.
  if (!d.AndOthers && !list.empty() && !EndsWithChar(list, U'.')) {
    list += ".";
  }
  // After an initial the mark needs a comma: "Petrov A." gives "Petrov A., et al."
  if (d.AndOthers && !list.empty() && EndsWithChar(list, U'.')) {
    list += ",";
  }
  list += andOthersMark + editorMark;

  const std::size_t m = LastFilled(d.Transcriptions);
  std::string block;
  for (std::size_t i = 0; i < m; ++i) {
    block += (i > 0 ? "," : " (_") + TrimText(d.Transcriptions[i]);
  }
  block += m > 0 ? "_)" : "";
  // Removing a blank on one side of a dot can leave another, so both patterns are tried until
  // neither is found.
  while (MaskTest(block, "*. *") || MaskTest(block, "* .*")) {
    block = ReplaceEvery(ReplaceEvery(block, ". ", "."), " .", ".");
  }

  // Missing pieces leave double or outer blanks, which the squeeze and the final trim remove.
  std::string body = list + block + " " + title + " " + publication;
  body = Repeat(body, "*  *", "  ", " ");
  const std::string tags = languageTag + flagTags + dpiTag + pagesTag + topic;
  // The tags skip transliteration and the squeeze. Without a publication the body ends in a blank,
  // giving "Title (ru)"; with one the tags follow its bracket directly.
  return TrimText(Transliterate(body) + tags);
}
