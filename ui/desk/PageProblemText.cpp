/*
 * Words a page problem in two steps. PageProblemText answers with a whole sentence where the file
 * or the page itself is the cause; the other kinds go to DrawingProblem, whose lower-case fragment
 * completes "This page could not be drawn". What the two figures mean depends on the kind.
 */
#include "PageProblemText.h"

#include <QCoreApplication>
#include <cstring>

namespace {

// Gives the free functions here a tr(), with the struct's name as translation context: renaming it
// would lose the existing translations.
struct TPageProblemText {
  Q_DECLARE_TR_FUNCTIONS(TPageProblemText)
};

QString SystemError(long error) {
  return QString::fromLocal8Bit(std::strerror(static_cast<int>(error)));
}

// Why the page program did not draw the page, for "This page could not be
// drawn: …".
QString DrawingProblem(const TPageProblem& problem) {
  switch (problem.kind) {
    case TPageProblemKind::Refused:
      return TPageProblemText::tr("the sandbox refused what the page program asked for.");
    case TPageProblemKind::SandboxStopped:
      return TPageProblemText::tr(
          "the page program tried what its sandbox forbids, and was stopped.");
    // ProblemOfEnd gives SIGSYS, SIGKILL and SIGXCPU kinds of their own, so this is for other
    // signals: a segmentation fault reads "signal 11".
    case TPageProblemKind::Crashed:
      return TPageProblemText::tr("the page program crashed (signal %1).").arg(problem.figure1);
    case TPageProblemKind::Killed:
      return TPageProblemText::tr(
          "the page program was killed, perhaps for using too much memory.");
    case TPageProblemKind::OutOfTime:
      return TPageProblemText::tr("the page program used up its processor time.");
    case TPageProblemKind::Ended:
      return TPageProblemText::tr("the page program ended unexpectedly (status %1).")
          .arg(problem.figure1);
    // The figure is kMostDrawingTime in seconds, 10; passed as the count, it fills %n and picks
    // the plural form in a translation.
    case TPageProblemKind::TimedOut:
      return TPageProblemText::tr("it took longer than %n seconds.", nullptr,
                                  static_cast<int>(problem.figure1));
    case TPageProblemKind::CannotStart:
      return TPageProblemText::tr("the page program cannot be started: %1.")
          .arg(SystemError(problem.figure1));
    // Shares the default, so that a kind neither switch names still gets a text.
    case TPageProblemKind::NotUnderstood:
    default:
      break;
  }
  return TPageProblemText::tr("the page program's answer was not understood.");
}

}  // namespace

QString PageProblemText(const TPageProblem& problem) {
  switch (problem.kind) {
    case TPageProblemKind::FileGone:
      return TPageProblemText::tr("The file is gone.");
    case TPageProblemKind::FileEmpty:
      return TPageProblemText::tr("The file is empty.");
    case TPageProblemKind::NotReadable:
      return TPageProblemText::tr(
          "This file cannot be read as a scan: it is damaged, or not what its name says.");
    case TPageProblemKind::Encrypted:
      return TPageProblemText::tr(
          "This PDF is encrypted, and cannot be shown without its password.");
    case TPageProblemKind::TooLarge:
      return TPageProblemText::tr("This page is too large to show (%1 × %2 pixels).")
          .arg(problem.figure1)
          .arg(problem.figure2);
    case TPageProblemKind::NotAScan:
      return TPageProblemText::tr("This is not a scan Quillory can show.");
    case TPageProblemKind::GivenUp:
      return TPageProblemText::tr("This page took too long to draw, and was given up.");
    default:
      break;
  }
  // The fragment brings its own full stop, so none follows %1.
  return TPageProblemText::tr("This page could not be drawn: %1").arg(DrawingProblem(problem));
}
