#pragma once

// Why the desk shows no page, with the figures that say more; the window
// puts it in words.
enum class TPageProblemKind {
  // The file, as the window opens it.
  FileGone,  // figure: the system's error number
  FileEmpty,
  // As the page program tells it.
  NotReadable,
  Encrypted,
  TooLarge,  // figures: the page's full width and height
  NotAScan,
  GivenUp,
  Refused,
  NoTextLayer,  // a page with no text of its own to read
  // A page file of a book kept as an index beside its pages, as the window
  // opens it: its name.
  PageFileMissing,  // figure: the system's error number
  PageFileRefused,  // a name that would leave the index's folder
  // As the window sees the page program end or fail.
  SandboxStopped,  // killed by its system-call filter
  Crashed,         // figure: the signal
  Killed,          // by the system, perhaps for its memory
  OutOfTime,       // its processor time used up
  Ended,           // figure: the exit status
  TimedOut,        // figure: the seconds it was given
  NotUnderstood,   // an answer that is not one
  CannotStart,     // figure: the system's error number
};

#include <string>

struct TPageProblem {
  TPageProblemKind kind = TPageProblemKind::NotReadable;
  long figure1 = 0;
  long figure2 = 0;
  // The page file it is about, for the kinds that say so.
  std::string name = {};
};
