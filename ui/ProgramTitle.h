#pragma once

// The program as its message boxes are titled and its window's caption
// begins: its name and the version the build gives it.
inline constexpr char kProgramTitle[] = "Quillory " QUILLORY_SHORT_VERSION;
