#pragma once

#include <string>
#include <string_view>

#include "Scripts.h"

// Text read by OCR with the letters of the page's own script given back:
// in a page of `script`, a letter of the other script that looks the same
// ("P", "H", "C" in a Cyrillic word; "Р", "О" in a Latin one) becomes its
// look-alike, in a word of mixed letters, and in a word of look-alikes alone
// when the text has letters of `script` elsewhere. On a Cyrillic page a 3 beside Cyrillic
// letters, or as an initial, becomes "З" or "Э" as the word's letters call
// for. A Roman numeral stays one ("XX"), and a lone "П" or "Ш" that is not
// an initial is read as the numeral "II" or "III" it looks like, and an
// "II." or "III." beside another initial as the initial "П." or "Ш.".
std::string MendLookAlikes(std::string_view text, TScript script);

// The script the letters of `text` that have no look-alike in the other
// script tell ("Я", "Б", "л" Cyrillic; "R", "N", "s" Latin): that of the
// most of them, where they are at least twelve and more than twice those
// of the other. None where they tell no script so clearly: OCR read in the
// languages of both scripts may tell none of a title in capitals
// ("ТЕОРІЯ AMOBIPHOCTEÄ", "МЕСНАМІК"), and a few words tell too little.
TScript ScriptToldApart(std::string_view text);
