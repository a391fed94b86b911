/*
 * Chooses the title page by running patterns over the lines of each page and comparing print
 * heights. A single line with a mark of another kind of page rules the whole page out; a year and
 * a name may stand on different lines. NameLines leans on LargestLine, since the largest print is
 * taken for the title and splits the page into what stands above and below it.
 */
#include "TitlePageChoice.h"

#include <algorithm>
#include <string>

#include "EditorLine.h"
#include "TextPattern.h"

namespace {

// Marks of pages that are not the title page.
constexpr std::string_view kNotTitlePage =
    R"((?i)^\s*(?:УДК|ББК|UDC|ISBN|©|\(c\)|copyright|тираж|наклад|подписано|підписано|серия|)"
    R"(серія|series|reihe|библиотека|бібліотека|library|bibliothek|инв\.|інв\.|inv\.|)"
    R"(редакционная коллегия|редакційна колегія|editorial board|advisory board))";
constexpr std::string_view kName =
    R"(^(?:\p{Lu}\.\s?(?:-?\p{Lu}\.\s?)*\s*\p{Lu}[\p{L}'’-]+|\p{Lu}[\p{L}'’-]+\s+\p{Lu}\.\s?)"
    R"((?:\p{Lu}\.)?|\p{Lu}\p{Ll}+(?:-\p{Lu}\p{Ll}+)?\s+\p{Lu}\.\s+\p{Lu}[\p{L}'’-]+)(?:,|\s|$))";
// At least four single capitals with a blank character between them, as in "И В А Н О В".
constexpr std::string_view kSpacedSurname = R"((?:^|\s)(?:\p{Lu}\s){3,}\p{Lu}(?:\s|$))";
// Has to fill the whole line. Any short capitalised heading fits too, so NameLines accepts it only
// above the largest print.
constexpr std::string_view kBareName =
    R"(^\p{Lu}[\p{L}'’]+(?:-\p{Lu}[\p{L}'’]+)?(?:\s+\p{Lu}[\p{L}'’-]+){1,2}$)";
// Takes 1600 to 2099. "1973." passes, but "12.1973" fails on the point before the year and
// "1973-1975" on the hyphen at either year.
constexpr std::string_view kYear = R"((?:^|[^\d.\-/])((?:1[6-9]|20)\d\d)(?:$|[^\d\-/]))";

}  // namespace

std::vector<std::size_t> NameLines(const TPageLines& page) {
  std::vector<std::size_t> names;
  const std::optional<std::size_t> largest = LargestLine(page);
  for (std::size_t i = 0; i < page.lines.size(); ++i) {
    const std::string& text = page.lines[i].text;
    // The largest line is skipped even if it reads like a name; the comparison is false when there
    // is no largest line.
    if (i == largest) {
      continue;
    }
    if (FirstMatch(kName, text) || FirstMatch(kSpacedSurname, text) || ReadEditorLine(text) ||
        (largest && i < *largest && FirstMatch(kBareName, text))) {
      names.push_back(i);
    }
  }
  return names;
}

std::optional<std::size_t> LargestLine(const TPageLines& page) {
  if (page.lines.empty()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(
      std::max_element(page.lines.begin(), page.lines.end(),
                       [](const TPageLine& a, const TPageLine& b) { return a.height < b.height; }) -
      page.lines.begin());
}

std::optional<int> YearOnLine(const std::string& text) {
  const auto year = FirstMatch(kYear, text);
  if (!year || FirstMatch(kNotTitlePage, text)) {
    return std::nullopt;
  }
  // Group 1 is the year without the neighbouring characters that the pattern also takes in.
  return std::stoi((*year)[1]);
}

std::optional<std::size_t> ChooseTitlePage(const std::vector<TPageLines>& pages) {
  std::optional<std::size_t> chosen;
  double largest = 0;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::vector<TPageLine>& lines = pages[i].lines;
    const bool other = std::any_of(lines.begin(), lines.end(), [](const TPageLine& line) {
      return FirstMatch(kNotTitlePage, line.text).has_value();
    });
    const bool year = std::any_of(lines.begin(), lines.end(), [](const TPageLine& line) {
      return YearOnLine(line.text).has_value();
    });
    if (other || !year || NameLines(pages[i]).empty()) {
      continue;
    }
    // LargestLine has a value here, because a page with a year has at least one line.
    const double print = lines[*LargestLine(pages[i])].height;
    // Strictly greater, so the earlier of two pages with equal print stays chosen.
    if (print > largest) {
      largest = print;
      chosen = i;
    }
  }
  return chosen;
}
