#pragma once

#include <string>
#include <string_view>
#include <vector>

// The title proper as a cataloguer types it, from the parts of a title
// page's title, each part its lines from the top down: the title, then a
// subtitle or a volume, part or issue with its own title («КУРС ОБЩЕЙ
// ФИЗИКИ», «ТОМ II», «ЭЛЕКТРИЧЕСТВО И МАГНЕТИЗМ» → «Курс общей физики. Том
// 2. Электричество и магнетизм»). A part's lines are joined by blanks, a
// word broken at a line's end joined again; the parts follow each other
// after ". ", each with a capital.
//
// Left out are the parts that say what the book is for or is («Учебное
// пособие для вузов», «Допущено …», «Сборник научных трудов», "Mit 214
// Abbildungen"), in how many volumes it is («В трёх томах») and who
// translated it.
//
// A part set in capitals is given in the case a catalogue card writes, by
// the letter case of `locale` (a BCP 47 code): in sentence case, but an
// English title in title case (each word with a capital but the articles,
// the short prepositions and conjunctions), and a German one with a capital
// on the nouns it can tell without a dictionary: after an article, and
// those ending in -ung, -heit, -keit, -schaft, -tät, -ion, -nis, -tum, -ik.
// Proper nouns cannot be told from the letters alone: a catalogue card
// that repeats the title gives their capitals. Roman numerals are kept in
// a Latin title and become Arabic digits in a Russian one ("ru").
std::string TitleProper(const std::vector<std::vector<std::string>>& parts,
                        std::string_view locale);

// Whether a part of a title page says what the book is for or is, in how
// many volumes, or who translated it, and is no part of the title.
bool IsNoTitlePart(std::string_view part);
