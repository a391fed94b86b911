/*
 * Puts a TPageProblem into a translated sentence for the reader, once for showing a page and once
 * for taking its text. Problems with the file or the page itself have full sentences in
 * PageProblemText, which PageTextProblemText borrows for the kinds it lists. The remaining kinds
 * get an opening that names what failed, completed by a clause from DrawingProblem. What figure1,
 * figure2 and name mean depends on the kind, so each case must use them as PageProblem.h
 * describes.
 */
#include "PageProblemText.h"

#include "SystemError.h"

namespace {

// Why the page program did not draw the page or read its text, for "This
// page could not be drawn: …" and "The text of this page could not be
// read: …".
std::string DrawingProblem(const TPageProblem& problem, const TTranslate& translate) {
  // Used as the signal number for Crashed and the exit status for Ended; the other cases do not
  // use this string.
  const std::string figure = std::to_string(problem.figure1);
  switch (problem.kind) {
    // The clauses in this switch begin in lower case and bring their own full stop, because they
    // are placed after the colon of a sentence that has none. A new clause must keep to that.
    case TPageProblemKind::Refused:
      return Say(translate, MessageText("PageProblem",
                                        "the sandbox refused what the page program asked for."));
    case TPageProblemKind::SandboxStopped:
      return Say(translate,
                 MessageText("PageProblem",
                             "the page program tried what its sandbox forbids, and was stopped."));
    case TPageProblemKind::Crashed:
      return Say(translate, MessageText("PageProblem", "the page program crashed (signal %1)."),
                 {figure});
    case TPageProblemKind::Killed:
      return Say(translate,
                 MessageText("PageProblem",
                             "the page program was killed, perhaps for using too much memory."));
    case TPageProblemKind::OutOfTime:
      return Say(translate,
                 MessageText("PageProblem", "the page program used up its processor time."));
    case TPageProblemKind::Ended:
      return Say(translate,
                 MessageText("PageProblem", "the page program ended unexpectedly (status %1)."),
                 {figure});
    case TPageProblemKind::TimedOut:
      // Passes the number itself rather than its string, since the wording depends on the count:
      // one second and several need different forms.
      return SayCount(translate, CountedText("PageProblem", "it took longer than %n seconds."),
                      problem.figure1);
    case TPageProblemKind::CannotStart:
      // Here figure1 is a system error number, kept as a long and narrowed to the int that
      // SystemErrorText is given.
      return Say(translate, MessageText("PageProblem", "the page program cannot be started: %1."),
                 {SystemErrorText(static_cast<int>(problem.figure1), translate)});
    // Shares its answer with the default, so a kind without a case above is also worded as an
    // answer not understood. The default also keeps compilers from warning about a kind added to
    // the enum, so a new one has to be added here by hand.
    case TPageProblemKind::NotUnderstood:
    default:
      break;
  }
  return Say(translate,
             MessageText("PageProblem", "the page program's answer was not understood."));
}

}  // namespace

std::string PageProblemText(const TPageProblem& problem, const TTranslate& translate) {
  switch (problem.kind) {
    case TPageProblemKind::FileGone:
      return Say(translate, MessageText("PageProblem", "The file is gone."));
    case TPageProblemKind::FileEmpty:
      return Say(translate, MessageText("PageProblem", "The file is empty."));
    case TPageProblemKind::NotReadable:
      return Say(translate,
                 MessageText("PageProblem",
                             "This file cannot be read as a scan: it is damaged, or not what its "
                             "name says."));
    case TPageProblemKind::Encrypted:
      return Say(translate,
                 MessageText("PageProblem",
                             "This PDF is encrypted, and cannot be shown without its password."));
    case TPageProblemKind::TooLarge:
      // The figures fill the placeholders in order, width as %1 and height as %2, for instance
      // 20000 × 30000 pixels.
      return Say(
          translate,
          MessageText("PageProblem", "This page is too large to show (%1 \u00D7 %2 pixels)."),
          {std::to_string(problem.figure1), std::to_string(problem.figure2)});
    case TPageProblemKind::NotAScan:
      return Say(translate, MessageText("PageProblem", "This is not a scan Quillory can show."));
    case TPageProblemKind::GivenUp:
      return Say(translate,
                 MessageText("PageProblem", "This page took too long to draw, and was given up."));
    case TPageProblemKind::NoTextLayer:
      return Say(translate,
                 MessageText("PageProblem", "This page has no text of its own to take."));
    case TPageProblemKind::PageFileMissing:
      // Needs both the name and figure1 set: the name fills %1, and the text for the error number
      // fills %2.
      return Say(translate,
                 MessageText("PageProblem",
                             "This book's page file \u201C%1\u201D cannot be opened beside its "
                             "index: %2."),
                 {problem.name, SystemErrorText(static_cast<int>(problem.figure1), translate)});
    // Carries no system error, because the name was turned down without an attempt to open the
    // file; only the name is shown.
    case TPageProblemKind::PageFileRefused:
      return Say(translate,
                 MessageText("PageProblem",
                             "This book's index names a page file outside its folder, "
                             "\u201C%1\u201D, which is not opened."),
                 {problem.name});
    default:
      break;
  }
  // The clause is translated first and then inserted as %1. Untranslated, Crashed with figure1 at
  // 11 reads "This page could not be drawn: the page program crashed (signal 11)."
  return Say(translate, MessageText("PageProblem", "This page could not be drawn: %1"),
             {DrawingProblem(problem, translate)});
}

std::string PageTextProblemText(const TPageProblem& problem, const TTranslate& translate) {
  switch (problem.kind) {
    // The kinds listed here describe the file or the page rather than the act of drawing, so the
    // sentences of PageProblemText serve for text too. NoTextLayer must stay among them, as
    // DrawingProblem has no clause for it.
    case TPageProblemKind::FileGone:
    case TPageProblemKind::FileEmpty:
    case TPageProblemKind::NotReadable:
    case TPageProblemKind::Encrypted:
    case TPageProblemKind::TooLarge:
    case TPageProblemKind::NotAScan:
    case TPageProblemKind::NoTextLayer:
    case TPageProblemKind::PageFileMissing:
    case TPageProblemKind::PageFileRefused:
      return PageProblemText(problem, translate);
    default:
      break;
  }
  // Uses the same clauses as a failed drawing behind a different opening, so a clause in
  // DrawingProblem has to make sense after both.
  return Say(translate, MessageText("PageProblem", "The text of this page could not be read: %1"),
             {DrawingProblem(problem, translate)});
}
