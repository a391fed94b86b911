#pragma once

#include <string>
#include <string_view>

// Shift+F3: `text` in the next of its letter cases, as word processors
// cycle them: sentence case ("Theory of widgets. Volume two"), then lower
// case, then upper case, then sentence case again. A text in none of them
// (typed in mixed case) goes to sentence case first, and any step that
// would change nothing is passed over, so that every press changes what
// can change. With `eachWord`, the first case gives a capital to every run
// of letters instead of every sentence, as a person's name is written
// ("Smith J.K.", "O'Brien").
// Line breaks do not end sentences: a title's lines are one title.
// Case mapping and sentence bounds follow `locale` (a BCP 47
// language code such as "ru"), by ICU. UTF-16, lone surrogates kept as
// they are.
std::u16string NextLetterCase(std::u16string_view text, std::string_view locale, bool eachWord);
