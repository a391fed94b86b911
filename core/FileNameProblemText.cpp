/*
 * Puts the problems of a file name into sentences for the user. The warning text is a headline
 * with one item for each problem, and each item comes from a switch on the kind, which uses only
 * the members that kind fills in. Every sentence goes through the caller's `translate`, with
 * numbers and lists passed as arguments, so that a translation can place them where its grammar
 * needs them.
 */
#include "FileNameProblemText.h"

#include "Utf8.h"

namespace {

// The characters of a problem as a sentence lists them: "\"?\"", "\"?\" and
// \"*\"", "\"?\", \"*\" and U+0009", ... "and 3 more".
std::string ListCharacters(const TFileNameProblem& problem, const TTranslate& translate) {
  // " and " stands before the last character only when nothing follows it. Three characters with
  // none left over read "a, b and c"; eight with 3 left over are joined by commas throughout, and
  // " and 3 more" closes the list.
  const std::vector<char32_t>& characters = problem.characters;
  std::string text;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (i > 0) {
      text += i + 1 == characters.size() && problem.moreCharacters == 0
                  ? Say(translate, MessageText("FileName", " and "))
                  : ", ";
    }
    text += DescribeCharacter(characters[i]);
  }
  if (problem.moreCharacters > 0) {
    text += SayCount(translate, CountedText("FileName", " and %n more"),
                     static_cast<long long>(problem.moreCharacters));
  }
  return text;
}

std::string Length(const TFileNameProblem& problem, const TMessageText& text,
                   const TTranslate& translate) {
  // %n is the full length, %1 the excess and %2 the limit: 260 bytes against 255 read as 260 long,
  // 5 more than the 255. The subtraction is unsigned, so `length` must not be below `limit`;
  // `CheckFileName` reports a length only when it is over.
  return SayCount(translate, text, static_cast<long long>(problem.length),
                  {std::to_string(problem.length - problem.limit), std::to_string(problem.limit)});
}

// Where the first character that breaks the name into lines is.
std::string FirstBreak(const TFileNameProblem& problem, const TTranslate& translate) {
  // Both sentences begin with a blank because they are appended to the one that lists the
  // characters.
  if (problem.before.empty()) {
    return Say(translate, MessageText("FileName", " The first begins the name."));
  }
  return Say(translate, MessageText("FileName", " The first comes after \u201C%1\u201D."),
             {problem.before});
}

}  // namespace

std::string DescribeFileNameProblem(const TFileNameProblem& problem, const TTranslate& translate) {
  // There is no `default`, so a compiler that checks switches over enums can point out a kind
  // without a case. Until it has one, such a kind would get the device name sentence at the end.
  switch (problem.kind) {
    case TFileNameProblemKind::Empty:
      return Say(translate, MessageText("FileName", "The name is empty."));
    case TFileNameProblemKind::TooManyBytes:
      return Length(problem,
                    CountedText("FileName",
                                "The file name is %n bytes long in UTF-8, %1 more than the %2 "
                                "that ext4, btrfs, XFS, ZFS and APFS allow."),
                    translate);
    case TFileNameProblemKind::TooManyUnits:
      return Length(problem,
                    CountedText("FileName",
                                "The file name is %n UTF-16 units long, %1 more than the %2 that "
                                "NTFS and exFAT allow."),
                    translate);
    case TFileNameProblemKind::ForbiddenEverywhere:
      return Say(translate,
                 MessageText("FileName", "It holds %1, which no file system allows in a name."),
                 {ListCharacters(problem, translate)});
    case TFileNameProblemKind::ReservedOnWindows:
      return Say(translate,
                 MessageText("FileName",
                             "It holds %1, which Windows and the drives and shares it reads "
                             "refuse."),
                 {ListCharacters(problem, translate)});
    case TFileNameProblemKind::BreaksLines:
      // Two sentences: these characters are hard to see in a name, so the second tells where to
      // look for the first of them.
      return Say(translate,
                 MessageText("FileName",
                             "It holds %1, which break the name into lines or change when it is "
                             "copied."),
                 {ListCharacters(problem, translate)}) +
             FirstBreak(problem, translate);
    case TFileNameProblemKind::NotUtf8:
      return Say(translate,
                 MessageText("FileName",
                             "It holds bytes that are not UTF-8, which many file systems refuse."));
    case TFileNameProblemKind::EndsWithFullStop:
      return Say(
          translate,
          MessageText("FileName", "The file name ends with a full stop, which Windows drops."));
    case TFileNameProblemKind::EndsWithBlank:
      return Say(translate,
                 MessageText("FileName", "The file name ends with a blank, which Windows drops."));
    // Leaves the switch for the final return, which gives the function a value on every path.
    case TFileNameProblemKind::DeviceName:
      break;
  }
  return Say(translate,
             MessageText("FileName", "\"%1\" is a Windows device name, which no file may have."),
             {problem.text});
}

std::string FileNameWarningText(const std::vector<TFileNameProblem>& problems,
                                const TTranslate& translate) {
  // An empty list still gives this headline, so a caller should ask for the text only when
  // `CheckFileName` found something.
  std::string warning =
      Say(translate, MessageText("FileName", "This name will not do as a file name!"));
  // Each item starts with its own line break, so this one makes an empty line between the headline
  // and the list, and the text ends without a break after the last item.
  warning += '\n';
  for (const TFileNameProblem& problem : problems) {
    warning += "\n\u2022 " + DescribeFileNameProblem(problem, translate);
  }
  return warning;
}
