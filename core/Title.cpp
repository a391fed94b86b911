#include "core/Title.h"

#include "core/TextRoutines.h"

std::string ComposeTitle(const std::vector<std::string>& titleLines) {
  std::string title;
  for (const std::string& line : titleLines) {
    if (line.empty()) {
      break;
    }
    title += line;
  }
  if (EndsWithChar(title, U'.')) {
    title.pop_back();
  }
  return title;
}

bool TitleIsMissing(const std::vector<std::string>& titleLines) {
  return TrimText(ComposeTitle(titleLines)).empty();
}
