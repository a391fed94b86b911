#pragma once

#include <cstddef>

// The most characters (code points) any text field of a book holds: the
// author, transcription, title, publisher and topic fields alike. A file name
// is at most 255 bytes, so this is room to spare for any real book, and it
// keeps every step of the window quick with each field full.
inline constexpr std::size_t kFieldCharacters = 1000;

// The most characters a name composed from fields within the bound can have:
// ten fields go through transliteration (four Latin letters for "Щ" at most,
// and normalisation cannot make more of any character), the topic code
// through normalisation alone (three code points for one at most), and the
// marks and tags around them are fewer than 100.
inline constexpr std::size_t kResultCharacters =
    10 * 4 * kFieldCharacters + 3 * kFieldCharacters + 100;
