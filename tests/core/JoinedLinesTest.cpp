/*
 * Checks that JoinedLines puts a blank between lines, except where a hyphen ends a word and the
 * next line goes on in small letters: "Абра-" and "мов" become "Абрамов", with neither hyphen nor
 * blank.
 */
#include "JoinedLines.h"

#include <gtest/gtest.h>

namespace {

TEST(JoinedLinesTest, LinesJoinedAndBrokenWordsMended) {
  const struct {
    const char* label;
    std::vector<std::string> lines;
    const char* text;
  } cases[] = {
      {"blank between lines", {"Алгебра и начала", "анализа"}, "Алгебра и начала анализа"},
      {"word broken at the end", {"А. М. Абра-", "мов"}, "А. М. Абрамов"},
      {"hyphen before a capital stays", {"Римский-", "Корсаков"}, "Римский- Корсаков"},
      {"a dash alone stays", {"Москва -", "наука"}, "Москва - наука"},
      {"one line", {"Theory"}, "Theory"},
      {"none", {}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JoinedLines(c.lines), c.text) << c.label;
  }
}

}  // namespace
