#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the catalogue card on the reverse of a title page gives, or a CIP
// block on a copyright page: «Колмогоров А. Н. и др. Алгебра и начала
// анализа: Учеб. для 10—11 кл. — М.: Просвещение, 1990. — 320 с.: ил. —
// ISBN 5-09-002727-5», "Smith, Margaret J. Theory of widgets / Margaret J.
// Smith. — 2nd ed. — Oxford : Clarendon Press, 1995. — xiv, 412 p.".
struct TCatalogueCard {
  // The names of its heading as printed («Колмогоров А. Н.», "Smith,
  // Margaret J."), or, with no heading, those after the title's "/", less
  // any editor's.
  std::vector<std::string> authors;
  bool andOthers = false;  // «и др.», "et al."
  // The title proper: the words before ":", "/", "=" or "[".
  std::string title;
  std::string city;       // as printed: «М.», "Oxford"
  std::string publisher;  // without its quotation marks and sub-units
  std::optional<int> year;
  // The last numbered run of pages, its "S." read as "5." after a run in
  // Roman numerals too ("XII, 318 5.").
  std::optional<int> pages;
  std::vector<std::string> isbns;
};

// The card on a page whose lines are `lines`, from the top down: it begins
// after the classification codes (УДК, ББК, the author sign) or a CIP
// heading, where the page has them, and ends before the copyright line.
// Its areas are parted by dashes between blanks. Nothing for a page with
// no card: a title and an area of publication or of pages are needed.
std::optional<TCatalogueCard> ReadCatalogueCard(const std::vector<std::string>& lines);
