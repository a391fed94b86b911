#include "CatalogueCard.h"

#include "Isbn.h"
#include "JoinedLines.h"
#include "TextPattern.h"
#include "TextRoutines.h"

namespace {

// Lines the card follows: classification codes, an author sign («К60»),
// the heading of a CIP block.
constexpr std::string_view kBeforeCard =
    R"(^\s*(?:УДК|ББК|UDC|UDK|BBK|LCC|DDC|\p{Lu}\s?\d{2,3}(?:\s|$)|.*Cataloging.in.Publication|)"
    R"(.*Cataloguing in Publication|.*\bCIP\b))";
// Lines that end it: the copyright, the place of printing.
constexpr std::string_view kAfterCard = R"((?i)^\s*(?:©|\(c\)|copyright|printed in|all rights))";

// A heading of Russian form: surnames with their initials, «и др.» after.
constexpr std::string_view kRussianHeading =
    R"(^\s*((?:\p{Lu}[\p{Ll}'’]+(?:-\p{Lu}[\p{Ll}]+)?\s+\p{Lu}\.\s?(?:\p{Lu}\.)?(?:,\s+)?)+))"
    R"(\s*(и др\.|та ін\.|et al\.)?\s*)";
// A heading of Western form, a line of its own: "Smith, Margaret J.",
// "Müller, Hans-Jürgen:", with the years of life after it.
constexpr std::string_view kWesternHeading =
    R"(^\s*(\p{Lu}[\p{L}'’-]+,\s+\p{Lu}[\p{L}.\- ]*?)[,.:]?(?:\s*\d{4}-(?:\d{4})?\.?)?\s*$)";
// The words that open an editor's part of the statement after "/".
constexpr std::string_view kEditorWords =
    R"((?i)^\s*(?:под (?:общ\. )?ред|за (?:заг\. )?ред|ed(?:ited)?\.? by|hrsg|herausgegeben))";
constexpr std::string_view kPublication = R"(^(.+?)\s*:\s*(.+?),\s*((?:1[5-9]|20)\d\d)\b)";
constexpr std::string_view kPlaceAndYear = R"(^(\p{L}[\p{L}. -]*?),\s*((?:1[5-9]|20)\d\d)\b)";
constexpr std::string_view kPages =
    R"((?:^|[\s,\]])(\d{1,4})\s*(?:с|c|стр|p|pp|S|s)\.?(?=$|[\s.:;,]))";
// A run of pages after one in Roman numerals whose "S." OCR read as "5."
// ("XII, 318 5."): a count of pages is what follows a run of preliminary
// pages there.
constexpr std::string_view kPagesReadAsFive =
    R"((?:^|[\s,])[IVXLCivxlc]+,\s*(\d{1,4})\s*5\.(?=$|[\s:;,]))";
// A publisher's sub-unit after its name: «Наука. Гл. ред. физ.-мат. лит.».
constexpr std::string_view kSubUnit = R"([.,]\s*(?:Гл\.|Главная|Головна|Гол\.)\s.*$)";

std::string Trimmed(std::string text) {
  const std::size_t first = text.find_first_not_of(" .,;:");
  if (first == std::string::npos) {
    return {};
  }
  text.erase(0, first);
  while (!text.empty() &&
         (text.back() == ' ' || text.back() == ',' || text.back() == ';' || text.back() == ':')) {
    text.pop_back();
  }
  return text;
}

// The text without its quotation marks of either kind.
std::string Unquoted(std::string text) {
  for (const std::string_view mark : {"«", "»", "\"", "“", "”", "„"}) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
      text.erase(at, mark.size());
    }
  }
  return text;
}

// The lines from `first` up to `end` as one text.
std::string Joined(const std::vector<std::string>& lines, std::size_t first, std::size_t end) {
  return JoinedLines(
      {lines.begin() + static_cast<long>(first), lines.begin() + static_cast<long>(end)});
}

// An area trimmed, less the full stop that closes it before its dash: one
// after a word, not after an initial.
std::string AreaText(const std::string& area) {
  std::string text = Trimmed(area);
  if (FirstMatch(R"(\p{L}\p{L}\.$)", text)) {
    text.pop_back();
  }
  return text;
}

// The areas of the card's body, parted by dashes between blanks.
std::vector<std::string> Areas(const std::string& body) {
  std::vector<std::string> areas;
  std::size_t from = 0;
  for (const std::vector<std::string>& dash : AllMatches(R"(\s(?:—|–|--|-)\s)", body)) {
    const std::size_t at = body.find(dash[0], from);
    areas.push_back(AreaText(body.substr(from, at - from)));
    from = at + dash[0].size();
  }
  areas.push_back(AreaText(body.substr(from)));
  return areas;
}

std::vector<std::string> NamesOf(const std::string& text, bool& andOthers) {
  std::string names = text;
  if (const auto others = FirstMatch(R"(\s*(?:и др\.|та ін\.|et al\.).*$)", names)) {
    andOthers = true;
    names.erase(names.find((*others)[0]));
  }
  std::vector<std::string> parted;
  for (const std::vector<std::string>& name : AllMatches(R"([^,]+)", names)) {
    if (std::string each = Trimmed(name[0]); !each.empty()) {
      parted.push_back(each);
    }
  }
  return parted;
}

// Reads the title area: the title proper, and the names after "/" when the
// card has no heading.
void ReadTitleArea(const std::string& area, TCatalogueCard& card) {
  const auto title = FirstMatch(R"((?s)^(.*?)(?:\s*[:=\[]|\s/|$))", area);
  card.title = title ? Trimmed((*title)[1]) : std::string();
  const std::size_t slash = area.find(" / ");
  if (!card.authors.empty() || slash == std::string::npos) {
    return;
  }
  const std::string statement = area.substr(slash + 3);
  const std::string authors = statement.substr(0, statement.find(';'));
  if (!FirstMatch(kEditorWords, authors)) {
    card.authors = NamesOf(authors, card.andOthers);
  }
}

}  // namespace

std::optional<TCatalogueCard> ReadCatalogueCard(const std::vector<std::string>& lines) {
  std::size_t first = 0;
  std::size_t end = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (FirstMatch(kAfterCard, lines[i])) {
      end = i;
      break;
    }
    if (FirstMatch(kBeforeCard, lines[i])) {
      first = i + 1;
    }
  }
  TCatalogueCard card;
  std::string body = Joined(lines, first, end);
  if (first < end) {
    if (const auto heading = FirstMatch(kWesternHeading, lines[first])) {
      card.authors.push_back(Trimmed((*heading)[1]));
      body = Joined(lines, first + 1, end);
    } else if (const auto russian = FirstMatch(kRussianHeading, body)) {
      card.authors = NamesOf((*russian)[1], card.andOthers);
      card.andOthers = card.andOthers || !(*russian)[2].empty();
      body.erase(0, (*russian)[0].size());
    }
  }
  const std::vector<std::string> areas = Areas(body);
  ReadTitleArea(areas.front(), card);
  bool published = false;
  for (std::size_t i = 1; i < areas.size(); ++i) {
    const std::string& area = areas[i];
    if (const auto publication = FirstMatch(kPublication, area); publication && !published) {
      card.city = Trimmed((*publication)[1]);
      std::string publisher = Unquoted((*publication)[2]);
      if (const auto unit = FirstMatch(kSubUnit, publisher)) {
        publisher.erase(publisher.find((*unit)[0]));
      }
      card.publisher = Trimmed(publisher);
      card.year = std::stoi((*publication)[3]);
      published = true;
    } else if (const auto place = FirstMatch(kPlaceAndYear, area); place && !published) {
      card.city = Trimmed((*place)[1]);
      card.year = std::stoi((*place)[2]);
      published = true;
    }
    // A run of pages may follow the year without a dash: «1965 XII, 318 S.».
    const std::size_t year = card.year ? area.find(IntToText(*card.year)) : std::string::npos;
    const std::string rest = year == std::string::npos ? area : area.substr(year + 4);
    const auto pages = FirstMatch(kPages, rest);
    if (const auto run = pages ? pages : FirstMatch(kPagesReadAsFive, rest); run && !card.pages) {
      card.pages = std::stoi((*run)[1]);
    }
  }
  if (card.title.empty() || (!published && !card.pages)) {
    return std::nullopt;
  }
  card.isbns = IsbnsIn(Joined(lines, 0, lines.size()));
  return card;
}
