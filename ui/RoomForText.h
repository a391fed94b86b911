#pragma once

#include <cstddef>

// Qt lays a text out in memory it allocates without checking, so a text
// widget that runs out of memory while taking in a huge text ends the
// program, and everything typed with it. Before a text widget takes in a
// text that would leave it holding `characters` characters, this makes sure
// the memory that laying it out needs is there: it reserves that much address
// space and gives it back at once. Throws `std::bad_alloc` when it is not
// there, before anything has changed. Texts of ordinary length cost nothing.
void EnsureRoomForText(std::size_t characters, std::size_t bytesPerCharacter);

// What taking in one character costs a single-line field at the peak, in
// bytes: its text, its layout and shaped glyphs, its undo step and the copies
// made on the way in. Measured at 68; this leaves room to spare.
inline constexpr std::size_t kLayoutBytesPerCharacter = 96;

// The same for a text box, which lays out only the lines in view: its text,
// the copy a change makes of it, the undo step and the text on its way in.
inline constexpr std::size_t kTextBytesPerCharacter = 10;

// What handing one character to the clipboard takes: the copied document, its
// plain text and the UTF-8 the system is given.
inline constexpr std::size_t kCopyBytesPerCharacter = 16;
