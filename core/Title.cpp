/*
 * Splits the text of a title box into lines and joins them again into the title that goes into a
 * name. ComposeTitle is AppendTitle on an empty string, while TitleIsMissing walks the lines
 * itself, so a change to how lines are joined or to which full stop is dropped has to be made in
 * both.
 */
#include "Title.h"

#include <algorithm>

#include "TextRoutines.h"

std::vector<std::string> SplitTitleLines(std::string_view text) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    // Without a further break `end` is the text's size, so `start` passes it and the loop stops.
    start = end + 1;
  }
  return lines;
}

void AppendTitle(std::string& out, const std::vector<std::string>& titleLines) {
  const auto end = std::find(titleLines.begin(), titleLines.end(), std::string());
  std::size_t size = out.size();
  for (auto line = titleLines.begin(); line != end; ++line) {
    size += line->size();
  }
  out.reserve(size);
  const std::size_t start = out.size();
  for (auto line = titleLines.begin(); line != end; ++line) {
    out += *line;
  }
  // Only a full stop that came with the title is dropped: with no title lines, an `out` of "A."
  // keeps its own.
  if (out.size() > start && out.back() == '.') {
    out.pop_back();
  }
}

std::string ComposeTitle(const std::vector<std::string>& titleLines) {
  std::string title;
  AppendTitle(title, titleLines);
  return title;
}

bool TitleIsMissing(const std::vector<std::string>& titleLines) {
  // Read as ComposeTitle joins the lines, without joining them: only
  // blanks and control characters, and perhaps the full stop it drops at
  // the very end.
  bool fullStop = false;
  for (const std::string& line : titleLines) {
    if (line.empty()) {
      break;
    }
    for (const char c : line) {
      // Anything after a full stop, even a blank, keeps that stop in the title: ".." composes to
      // "." and is not missing.
      if (fullStop || (static_cast<unsigned char>(c) > 0x20U && c != '.')) {
        return false;
      }
      fullStop = c == '.';
    }
  }
  return true;
}
