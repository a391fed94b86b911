#include "Message.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cstring>

#include "SystemError.h"

namespace {

TEST(MessageTest, ArgumentsAreFilledInOnePass) {
  const struct {
    const char* what;
    const char* text;
    std::initializer_list<std::string_view> arguments;
    const char* filled;
  } cases[] = {
      {"in turn",
       "\"%1\" was not renamed back to \"%2\": %3!",
       {"a", "b", "c"},
       "\"a\" was not renamed back to \"b\": c!"},
      {"out of order", "%2 %1", {"a", "b"}, "b a"},
      {"an argument's own placeholder stays", "%1 and %2", {"%2", "x"}, "%2 and x"},
      {"a placeholder without an argument stays", "%1 %3", {"a", "b"}, "a %3"},
      {"a percent that is no placeholder", "100% %0 %n %", {"a"}, "100% %0 %n %"},
      {"an empty argument", "[%1]", {""}, "[]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FillArguments(c.text, c.arguments), c.filled) << c.what;
  }
}

TEST(MessageTest, EnglishPutsTheCountInACountedTextOnly) {
  EXPECT_EQ(InEnglish(CountedText("Test", " and %n more, %n in all"), 12),
            " and 12 more, 12 in all");
  EXPECT_EQ(InEnglish(MessageText("Test", "100%n"), 12), "100%n");
  EXPECT_EQ(SayCount(InEnglish, CountedText("Test", "%n of %1"), 3, {"%n"}), "3 of %n");
}

// The window's English for an error is the C library's, as quillory-name
// prints it, whatever the locale: errors the window words itself as much as
// any other.
TEST(MessageTest, SystemErrorsAreTheCLibrarysEnglish) {
  const locale_t english = newlocale(LC_ALL_MASK, "C", nullptr);
  ASSERT_NE(english, nullptr);
  for (int error = 1; error < 134; ++error) {
    // Copied at once: the C library's text of an unknown error lives only
    // until its next call.
    const std::string expected = strerror_l(error, english);
    EXPECT_EQ(SystemErrorText(error, InEnglish), expected) << error;
  }
  freelocale(english);
  int asked = 0;
  const TTranslate counting = [&asked](const TMessageText& text, long long count) {
    ++asked;
    return InEnglish(text, count);
  };
  SystemErrorText(EEXIST, counting);
  EXPECT_EQ(asked, 1) << "a rename's error is put in the reader's language";
}

}  // namespace
