/*
 * Reads the opening and closing pages of a book into one proposal for its form. ProposeBook finds
 * the title page first; then the title page, its reverse, the cover and the imprints each add
 * readings to one shared TReadings, with the page and lines they came from. CrossCheck settles the
 * readings of each field into one value, and only then are the names, title, publisher, year and
 * pages of the book filled in. The role, "and others", the edition and the ISBNs have no readings:
 * they go straight into the proposal.
 */
#include "BookProposal.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "CatalogueCard.h"
#include "CatalogueName.h"
#include "EditionNumber.h"
#include "EditorLine.h"
#include "Imprint.h"
#include "Isbn.h"
#include "JoinedLines.h"
#include "Languages.h"
#include "NameList.h"
#include "PublisherLine.h"
#include "RussianGenitive.h"
#include "TextRoutines.h"
#include "TitlePageChoice.h"
#include "TitleProper.h"

namespace {

// How much smaller than the largest the title's lines and its other parts
// may be printed.
constexpr double kTitlePrint = 0.8;
// Below this a line ends the title block. With a largest line of 0.040, a line after it is still
// taken at 0.018, while one above it must reach 0.032.
constexpr double kPartPrint = 0.45;
// How near in size the lines of one part are.
constexpr double kSamePrint = 0.1;

// A title cut into parts by the size of its print. Both members grow in step: entry n of `parts`
// holds the texts of the lines whose indices are entry n of `partLines`, and TitleLines relies on
// that.
struct TTitleBlock {
  std::vector<std::vector<std::string>> parts;
  // The page's lines of each part.
  std::vector<std::vector<std::size_t>> partLines;
};

// The lines of the parts of `block` that go into the title proper.
std::vector<std::size_t> TitleLines(const TTitleBlock& block) {
  std::vector<std::size_t> lines;
  for (std::size_t part = 0; part < block.parts.size(); ++part) {
    // A part is judged as one joined text, so one that is refused takes all its lines with it.
    if (!IsNoTitlePart(JoinedLines(block.parts[part]))) {
      lines.insert(lines.end(), block.partLines[part].begin(), block.partLines[part].end());
    }
  }
  return lines;
}

// The lines of `page` that print `number` whole; all of them when none
// does, the number read from the page as a whole.
std::vector<std::size_t> LinesWith(const TPageLines& page, int number) {
  const std::string digits = std::to_string(number);
  std::vector<std::size_t> lines;
  for (std::size_t i = 0; i < page.lines.size(); ++i) {
    const std::string& text = page.lines[i].text;
    for (std::size_t at = text.find(digits); at != std::string::npos;
         at = text.find(digits, at + 1)) {
      const std::size_t end = at + digits.size();
      const auto digit = [](char c) { return c >= '0' && c <= '9'; };
      // A digit on either side means a longer number. Looking for 198 in "1985, 198", the first
      // find is passed over for the 5 after it, and the second, at the end of the text, counts.
      if ((at == 0 || !digit(text[at - 1])) && (end == text.size() || !digit(text[end]))) {
        lines.push_back(i);
        break;
      }
    }
  }
  if (lines.empty()) {
    lines.resize(page.lines.size());
    std::iota(lines.begin(), lines.end(), std::size_t{0});
  }
  return lines;
}

// The lines of the title: those about as large as the largest around it,
// and the parts printed after them that are no names, year or edition.
TTitleBlock TitleBlock(const TPageLines& page) {
  TTitleBlock block;
  const std::optional<std::size_t> largest = LargestLine(page);
  if (!largest) {
    return block;
  }
  const std::vector<TPageLine>& lines = page.lines;
  const std::vector<std::size_t> names = NameLines(page);
  const double print = lines[*largest].height;
  // Lines of names, a year or an edition bound the title on both sides: they stop the climb above
  // the largest line and end the walk below it.
  const auto other = [&](std::size_t i) {
    return std::find(names.begin(), names.end(), i) != names.end() || YearOnLine(lines[i].text) ||
           EditionIn(lines[i].text).has_value();
  };
  std::size_t first = *largest;
  // Climbs while the lines stay nearly as large as the largest, so that a title whose largest line
  // is its second or third still starts at its first.
  while (first > 0 && lines[first - 1].height >= kTitlePrint * print && !other(first - 1)) {
    --first;
  }
  double partPrint = -1;
  for (std::size_t i = first; i < lines.size(); ++i) {
    const bool inTitle = i <= *largest || lines[i].height >= kTitlePrint * print;
    if (other(i) || (!inTitle && lines[i].height < kPartPrint * print)) {
      break;
    }
    const double height = lines[i].height;
    // Sizes are compared with the first line of the part, not with the line before, so print that
    // shrinks little by little cannot stretch one part for ever. In a part begun at 0.050, a line
    // of 0.046 stays and one of 0.040 begins the next. The -1 is never compared, as the first line
    // finds `parts` empty.
    if (block.parts.empty() || std::abs(height - partPrint) > kSamePrint * partPrint) {
      block.parts.emplace_back();
      block.partLines.emplace_back();
      partPrint = height;
    }
    block.parts.back().push_back(lines[i].text);
    block.partLines.back().push_back(i);
  }
  return block;
}

// Names travel through CrossCheck as one text, and Parted takes them apart again, so both must
// keep to the same separator.
std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    text += (text.empty() ? "" : "; ") + name;
  }
  return text;
}

// The names a title page's name line prints, as a cataloguer types them,
// and whether it says there are more. An editor's line in Russian names
// its editors in the genitive, given back in the nominative.
TNameList NamesOnLine(std::string_view line, bool genitive, std::string_view locale) {
  const TNameList printed = SplitNames(line);
  TNameList names{{}, {}, printed.andOthers};
  for (const std::string& each : printed.printed) {
    const std::string nominative = genitive ? NominativeOf(each).name : each;
    // A name that CatalogueName gives nothing for is left out of both lists, so that they stay in
    // step; `andOthers` is kept as the line had it.
    if (const std::optional<std::string> name = CatalogueName(nominative, locale)) {
      names.names.push_back(*name);
      names.printed.push_back(each);
    }
  }
  return names;
}

std::vector<std::string> Texts(const TPageLines& page) {
  std::vector<std::string> texts;
  for (const TPageLine& line : page.lines) {
    texts.push_back(line.text);
  }
  return texts;
}

// The readings of each field, indexed by TProposedField. Among several of one source CrossCheck
// starts from the first that is not empty, so the order of adding counts, as with two imprint
// pages.
struct TReadings {
  std::array<std::vector<TReading>, kProposedFields> fields;
  void Add(TProposedField field, TReading reading) {
    fields[static_cast<std::size_t>(field)].push_back(std::move(reading));
  }
};

// An empty title or list of names is added like any other, since CrossCheck passes over empty
// values. Role and "and others" are set in `proposal` here, without waiting for that check.
void ReadTitlePage(const TPageLines& page, std::size_t index, std::string_view locale,
                   TReadings& readings, TBookProposal& proposal) {
  const TTitleBlock title = TitleBlock(page);
  readings.Add(TProposedField::Title,
               {TSource::TitlePage, TitleProper(title.parts, locale), index, TitleLines(title)});
  // The authors; where the page names editors alone, the editors.
  std::vector<std::string> names;
  std::vector<std::size_t> nameLines;
  std::vector<std::string> editors;
  std::vector<std::size_t> editorLines;
  bool more = false;
  bool moreEditors = false;
  for (const std::size_t line : NameLines(page)) {
    const std::string& text = page.lines[line].text;
    // Editors are gathered apart from the authors, with their own lines and their own "and
    // others", so that either set can be taken whole once all name lines are read.
    if (const std::optional<TEditorLine> editor = ReadEditorLine(text)) {
      const TNameList each = NamesOnLine(editor->names, editor->russianGenitive, locale);
      editors.insert(editors.end(), each.names.begin(), each.names.end());
      moreEditors = moreEditors || each.andOthers;
      editorLines.push_back(line);
      continue;
    }
    const TNameList each = NamesOnLine(text, false, locale);
    names.insert(names.end(), each.names.begin(), each.names.end());
    more = more || each.andOthers;
    nameLines.push_back(line);
  }
  // Editors printed beside authors are dropped, and the role then stays as it was.
  if (names.empty() && !editors.empty()) {
    proposal.book.Role = crEditor;
    names = std::move(editors);
    nameLines = std::move(editorLines);
    more = moreEditors;
  }
  // Five names leave four and set "and others"; two names on a line that says there are more keep
  // both and set it too.
  if (names.size() > proposal.book.Authors.size() || more) {
    proposal.book.AndOthers = true;
    names.resize(std::min(names.size(), proposal.book.Authors.size()));
  }
  readings.Add(TProposedField::Authors, {TSource::TitlePage, Joined(names), index, nameLines});
  // Goes from the bottom up, so the lowest line with a year wins. The index is tested before it is
  // lowered, which lets the unsigned count reach 0 without wrapping. A page without a year gives
  // no publisher either.
  for (std::size_t line = page.lines.size(); line-- > 0;) {
    if (const std::optional<int> year = YearOnLine(page.lines[line].text)) {
      readings.Add(TProposedField::Year, {TSource::TitlePage, IntToText(*year), index, {line}});
      // The city, the publisher and the year share a line.
      const TPublisherLine publisher = ReadPublisherLine(page.lines[line].text, locale);
      readings.Add(TProposedField::Publisher,
                   {TSource::TitlePage, publisher.publisher, index, {line}});
      break;
    }
  }
}

// The edition the first of `pages` that states one states.
std::optional<int> EditionOn(const std::vector<const TPageLines*>& pages) {
  for (const TPageLines* page : pages) {
    for (const TPageLine& line : page->lines) {
      if (const std::optional<int> edition = EditionIn(line.text)) {
        return edition;
      }
    }
  }
  return std::nullopt;
}

void ReadCard(const TPageLines& page, std::size_t index, std::string_view locale,
              TReadings& readings, TBookProposal& proposal) {
  const std::optional<TCatalogueCard> card = ReadCatalogueCard(Texts(page));
  if (!card) {
    return;
  }
  // The card is read from the page as a whole, so names, title and publisher point to all its
  // lines; only the year and the page count can be traced to lines of their own.
  std::vector<std::size_t> all(page.lines.size());
  std::iota(all.begin(), all.end(), std::size_t{0});
  std::vector<std::string> names;
  for (const std::string& printed : card->authors) {
    if (const std::optional<std::string> name = CatalogueName(printed, locale)) {
      names.push_back(*name);
    }
  }
  // CrossCheck compares the joined names as one text. The title page's are cut to four as well, so
  // five names on both still agree.
  if (names.size() > proposal.book.Authors.size()) {
    names.resize(proposal.book.Authors.size());
  }
  const TSource source = TSource::CatalogueCard;
  readings.Add(TProposedField::Authors, {source, Joined(names), index, all});
  readings.Add(TProposedField::Title, {source, card->title, index, all});
  readings.Add(TProposedField::Publisher, {source, card->publisher, index, all});
  if (card->year) {
    readings.Add(TProposedField::Year,
                 {source, IntToText(*card->year), index, LinesWith(page, *card->year)});
  }
  if (card->pages) {
    readings.Add(TProposedField::Pages,
                 {source, IntToText(*card->pages), index, LinesWith(page, *card->pages)});
  }
  proposal.isbns = card->isbns;
}

// Only names and the page count are taken from an imprint; a page that is none adds nothing.
void ReadImprintPage(const TPageLines& page, std::size_t index, std::string_view locale,
                     TReadings& readings) {
  const std::optional<TImprint> imprint = ReadImprint(Texts(page));
  if (!imprint) {
    return;
  }
  std::vector<std::string> names;
  for (const std::string& full : imprint->fullNames) {
    if (const std::optional<std::string> name = CatalogueName(full, locale)) {
      names.push_back(*name);
    }
  }
  // Taking the smaller count keeps the resize from padding a short list with empty names, which
  // Joined would turn into stray separators.
  names.resize(std::min(names.size(), TBookDescription().Authors.size()));
  std::vector<std::size_t> all(page.lines.size());
  std::iota(all.begin(), all.end(), std::size_t{0});
  readings.Add(TProposedField::Authors, {TSource::Imprint, Joined(names), index, all});
  if (imprint->pages) {
    readings.Add(TProposedField::Pages, {TSource::Imprint, IntToText(*imprint->pages), index,
                                         LinesWith(page, *imprint->pages)});
  }
}

// The names of a text of "; " between them.
std::vector<std::string> Parted(const std::string& names) {
  std::vector<std::string> parted;
  for (std::size_t from = 0; from < names.size();) {
    // Without a further separator `at` is the end of the text, and `from` then passes it and ends
    // the loop. "A; B" gives "A" with `from` at 3, then "B" with `from` at 6. An empty text gives
    // no names.
    const std::size_t at = std::min(names.find("; ", from), names.size());
    parted.push_back(names.substr(from, at - from));
    from = at + 2;
  }
  return parted;
}

}  // namespace

TBookProposal ProposeBook(const std::vector<TPageLines>& firstPages,
                          const std::vector<TPageLines>& lastPages, TBookLanguage language) {
  TBookProposal proposal;
  proposal.book.Language = language;
  proposal.titlePage = ChooseTitlePage(firstPages);
  // Without a title page nothing else is read, not even an imprint: the book keeps its language
  // and its starting values.
  if (!proposal.titlePage) {
    return proposal;
  }
  const std::size_t title = *proposal.titlePage;
  const std::string_view locale = LanguageAt(language).locale;
  TReadings readings;
  ReadTitlePage(firstPages[title], title, locale, readings, proposal);
  // The edition the title page states, else its reverse; the first when
  // none.
  std::vector<const TPageLines*> editionPages = {&firstPages[title]};
  // The title page goes in first, since EditionOn stops at the first edition it meets.
  if (title + 1 < firstPages.size()) {
    editionPages.push_back(&firstPages[title + 1]);
  }
  proposal.book.Edition = EditionOn(editionPages).value_or(1);
  if (title + 1 < firstPages.size()) {
    const TPageLines& reverse = firstPages[title + 1];
    ReadCard(reverse, title + 1, locale, readings, proposal);
    // An ISBN printed on a reverse with no card it could read.
    if (proposal.isbns.empty()) {
      proposal.isbns = IsbnsIn(JoinedLines(Texts(reverse)));
    }
  }
  // When the title page is itself the first page it is not read again as a cover, or its title
  // would agree with itself and be counted as confirmed.
  if (title > 0) {
    const TTitleBlock cover = TitleBlock(firstPages.front());
    readings.Add(TProposedField::Title,
                 {TSource::Cover, TitleProper(cover.parts, locale), 0, TitleLines(cover)});
  }
  // Page indices run on from the first pages into the last: with six first pages, the second of
  // the last ones is 7.
  for (std::size_t i = 0; i < lastPages.size(); ++i) {
    ReadImprintPage(lastPages[i], firstPages.size() + i, locale, readings);
  }
  for (std::size_t field = 0; field < kProposedFields; ++field) {
    // The page count has its own order of sources, in which the card and the imprint come before
    // the title page.
    const bool pages = field == static_cast<std::size_t>(TProposedField::Pages);
    // English titles keep their title case.
    proposal.fields[field] = CrossCheck(readings.fields[field], pages, language != blEnglish);
  }
  const auto value = [&proposal](TProposedField field) {
    return proposal.fields[static_cast<std::size_t>(field)].reading.value;
  };
  const std::vector<std::string> authors = Parted(value(TProposedField::Authors));
  // Copies no more names than the form has places; places without a name stay empty.
  std::copy_n(authors.begin(), std::min(authors.size(), proposal.book.Authors.size()),
              proposal.book.Authors.begin());
  proposal.book.TitleLines = {value(TProposedField::Title)};
  proposal.book.Publisher = value(TProposedField::Publisher);
  // Nothing read becomes 0. Year and page readings are written from whole numbers by IntToText; a
  // text that does not start with a number would make std::stoi throw.
  proposal.book.Year =
      value(TProposedField::Year).empty() ? 0 : std::stoi(value(TProposedField::Year));
  proposal.book.Pages =
      value(TProposedField::Pages).empty() ? 0 : std::stoi(value(TProposedField::Pages));
  return proposal;
}
