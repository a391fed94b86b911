#pragma once

#include <string>

class QKeyEvent;

// The characters a key press types, as the checked fields see them: the
// event's text; Ctrl+A to Ctrl+Z as the control characters 1 to 26; Backspace
// 8, Enter 13 (but Ctrl+Enter nothing), Escape 27; Ctrl+O types nothing. Keys that type nothing
// (Delete, arrows, Home, End, Tab navigation, function keys) give an empty text.
std::u32string KeyCharacters(const QKeyEvent& event);
