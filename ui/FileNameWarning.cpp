/*
 * Words the problems found in a file name as one message for the user. The public function puts a
 * heading first and adds a bullet for each problem, in the order given. Each bullet's sentence is
 * chosen by the problem's kind, with helpers that join the offending characters and work out by
 * how much a name is too long.
 */
#include "FileNameWarning.h"

#include <QCoreApplication>

#include "Utf8.h"

namespace {

// The context of the warning's texts in a translation.
struct TFileNameWarning {
  // Gives this plain struct a static tr() whose context is the struct's name, so renaming it would
  // part the texts from their translations.
  Q_DECLARE_TR_FUNCTIONS(TFileNameWarning)
};

// "\"?\", \"*\" and U+0009", or "... and 3 more".
QString Characters(const TFileNameProblem& problem) {
  QString text;
  const std::size_t count = problem.characters.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) {
      // " and " goes before the last character only when no count follows: three characters give
      // "A, B and C", but with moreCharacters at 3 they give "A, B, C and 3 more".
      text += i + 1 == count && problem.moreCharacters == 0 ? TFileNameWarning::tr(" and ")
                                                            : QStringLiteral(", ");
    }
    text += QString::fromStdString(DescribeCharacter(problem.characters[i]));
  }
  if (problem.moreCharacters > 0) {
    text += TFileNameWarning::tr(" and %1 more").arg(problem.moreCharacters);
  }
  return text;
}

// Meant for a length above the limit: 260 against 255 reads "5 more than the 255". Each arg()
// fills the lowest marker left, so the calls must keep the order of the numbers.
QString Length(const TFileNameProblem& problem, const QString& measure, const QString& systems) {
  return TFileNameWarning::tr("The file name is %1 %2, %3 more than the %4 that %5 allow.")
      .arg(problem.length)
      .arg(measure)
      .arg(problem.length - problem.limit)
      .arg(problem.limit)
      .arg(systems);
}

QString Describe(const TFileNameProblem& problem) {
  switch (problem.kind) {
    case TFileNameProblemKind::Empty:
      return TFileNameWarning::tr("The name is empty.");
    case TFileNameProblemKind::TooManyBytes:
      return Length(problem, TFileNameWarning::tr("bytes long in UTF-8"),
                    TFileNameWarning::tr("ext4, btrfs, XFS, ZFS and APFS"));
    case TFileNameProblemKind::TooManyUnits:
      return Length(problem, TFileNameWarning::tr("UTF-16 units long"),
                    TFileNameWarning::tr("NTFS and exFAT"));
    case TFileNameProblemKind::ForbiddenEverywhere:
      return TFileNameWarning::tr("It holds %1, which no file system allows in a name.")
          .arg(Characters(problem));
    case TFileNameProblemKind::ReservedOnWindows:
      return TFileNameWarning::tr(
                 "It holds %1, which Windows and the drives and shares it reads refuse.")
          .arg(Characters(problem));
    case TFileNameProblemKind::BreaksLines: {
      const QString found =
          TFileNameWarning::tr(
              "It holds %1, which break the name into lines or change when it is copied.")
              .arg(Characters(problem));
      if (problem.before.empty()) {
        return found + TFileNameWarning::tr(" The first begins the name.");
      }
      // This arg() binds to the second sentence alone, so a percent sign among the characters
      // already in `found` is not taken for a marker.
      return found + TFileNameWarning::tr(" The first comes after \u201C%1\u201D.")
                         .arg(QString::fromStdString(problem.before));
    }
    case TFileNameProblemKind::NotUtf8:
      return TFileNameWarning::tr(
          "It holds bytes that are not UTF-8, which many file systems refuse.");
    case TFileNameProblemKind::EndsWithFullStop:
      return TFileNameWarning::tr("The file name ends with a full stop, which Windows drops.");
    case TFileNameProblemKind::EndsWithBlank:
      return TFileNameWarning::tr("The file name ends with a blank, which Windows drops.");
    // Leaves the switch for the return below, which ends the function on every path. A new kind
    // without a case would also be worded as a device name.
    case TFileNameProblemKind::DeviceName:
      break;
  }
  return TFileNameWarning::tr("\"%1\" is a Windows device name, which no file may have.")
      .arg(QString::fromStdString(problem.text));
}

}  // namespace

QString FileNameWarning(const std::vector<TFileNameProblem>& problems) {
  QString warning = TFileNameWarning::tr("This name will not do as a file name!\n");
  for (const TFileNameProblem& problem : problems) {
    // The heading ends with a line break and each bullet starts with one, which leaves an empty
    // line between them.
    warning += QStringLiteral("\n\u2022 ") + Describe(problem);
  }
  return warning;
}
