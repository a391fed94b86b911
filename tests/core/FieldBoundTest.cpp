#include "FieldBound.h"

#include <gtest/gtest.h>

#include <string>

#include "BookForm.h"
#include "ComposeName.h"
#include "Repeat.h"
#include "Utf8.h"

namespace {

// Every field full of the character that makes the most of itself: "Щ"
// becomes "Shch", and U+FB2C is three code points in Form C.
TBookForm FullestForm(const std::string& bodyCharacter) {
  TBookForm form;
  form.languageIndex = blRussian;
  form.roleIndex = crEditor;
  for (const TTextFieldRules& field : kTextFields) {
    form.Text(field.field) = Repeat(bodyCharacter, kFieldCharacters);
  }
  form.Text(TTextField::Topic) = Repeat("\uFB2C", kFieldCharacters);
  form.andOthers = true;
  form.year = 2050;
  form.pages = 9999;
  form.dpi = "1200";
  form.edition = 99;
  form.landscape = form.ocr = form.color = form.kromsated = true;
  return form;
}

TEST(FieldBoundTest, TheResultBoxHoldsTheLongestNameOfBoundedFields) {
  for (const char* fullest : {"Щ", ":", "\uFB2C"}) {
    const std::size_t length = CountChars(ComposeName(DescribeBook(FullestForm(fullest))));
    EXPECT_LE(length, kResultCharacters) << fullest;
  }
  // The bound is no looser than the marks and tags need.
  const std::size_t longest = CountChars(ComposeName(DescribeBook(FullestForm("Щ"))));
  EXPECT_GT(longest + 100, kResultCharacters);
}

}  // namespace
