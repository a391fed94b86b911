#include "FileNameProblemText.h"

#include "Utf8.h"

namespace {

std::string Length(const TFileNameProblem& problem, const char* measure, const char* systems) {
  return "The file name is " + std::to_string(problem.length) + " " + measure + ", " +
         std::to_string(problem.length - problem.limit) + " more than the " +
         std::to_string(problem.limit) + " that " + systems + " allow.";
}

}  // namespace

std::string ListCharacters(const TFileNameProblem& problem) {
  const std::vector<char32_t>& characters = problem.characters;
  std::string text;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (i > 0) {
      text += i + 1 == characters.size() && problem.moreCharacters == 0 ? " and " : ", ";
    }
    text += DescribeCharacter(characters[i]);
  }
  if (problem.moreCharacters > 0) {
    text += " and " + std::to_string(problem.moreCharacters) + " more";
  }
  return text;
}

std::string DescribeFileNameProblem(const TFileNameProblem& problem) {
  switch (problem.kind) {
    case TFileNameProblemKind::Empty:
      return "The name is empty.";
    case TFileNameProblemKind::TooManyBytes:
      return Length(problem, "bytes long in UTF-8", "ext4, btrfs, XFS, ZFS and APFS");
    case TFileNameProblemKind::TooManyUnits:
      return Length(problem, "UTF-16 units long", "NTFS and exFAT");
    case TFileNameProblemKind::ForbiddenEverywhere:
      return "It holds " + ListCharacters(problem) + ", which no file system allows in a name.";
    case TFileNameProblemKind::ReservedOnWindows:
      return "It holds " + ListCharacters(problem) +
             ", which Windows and the drives and shares it reads refuse.";
    case TFileNameProblemKind::BreaksLines:
      return "It holds " + ListCharacters(problem) +
             ", which break the name into lines or change when it is copied.";
    case TFileNameProblemKind::NotUtf8:
      return "It holds bytes that are not UTF-8, which many file systems refuse.";
    case TFileNameProblemKind::EndsWithFullStop:
      return "The file name ends with a full stop, which Windows drops.";
    case TFileNameProblemKind::EndsWithBlank:
      return "The file name ends with a blank, which Windows drops.";
    case TFileNameProblemKind::DeviceName:
      break;
  }
  return "\"" + problem.text + "\" is a Windows device name, which no file may have.";
}
