/*
 * Checks two steps in reading who edited a book. ReadEditorLine finds the words for an editor,
 * before or after the names, and returns the names alone, with a flag for the Russian genitive.
 * NominativeOf turns such a genitive back into the nominative. Its rows have the surname first and
 * the initials closed up, so the names as ReadEditorLine returns them are not yet in that form.
 */
#include "EditorLine.h"

#include <gtest/gtest.h>

#include "RussianGenitive.h"

namespace {

TEST(EditorLineTest, TheWordsForEditorsGiveTheNamesAfterThem) {
  struct TCase {
    const char* label;
    const char* text;
    const char* names;
    // True only for the Russian wordings. The Polish and Ukrainian names here are declined too,
    // but they are returned as printed with the flag off.
    bool genitive;
  };
  const TCase cases[] = {
      {"под редакцией", "Под редакцией А. Н. Колмогорова", "А. Н. Колмогорова", true},
      {"под ред.", "Под ред. А. Н. Колмогорова", "А. Н. Колмогорова", true},
      {"capitals and a line break", "ПОД РЕДАКЦИЕЙ\nА. Н. КОЛМОГОРОВА", "А. Н. КОЛМОГОРОВА", true},
      {"под общей редакцией", "Под общей редакцией Е. Смирновой", "Е. Смирновой", true},
      {"edited by", "Edited by J. K. Smith", "J. K. Smith", false},
      {"herausgegeben von", "Herausgegeben von H. Müller", "H. Müller", false},
      {"pod redakcją", "Pod redakcją J. Kowalskiego", "J. Kowalskiego", false},
      {"colon", "Editors: A. Brown, B. Clark", "A. Brown, B. Clark", false},
      {"after the names", "J. K. Smith (ed.)", "J. K. Smith", false},
      {"за редакцією", "За редакцією О. Петренка", "О. Петренка", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::optional<TEditorLine> line = ReadEditorLine(c.text);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->names, c.names);
    EXPECT_EQ(line->russianGenitive, c.genitive);
  }
}

// The wording must match closely: the plural "Под редакциями" is refused, and so is "Ed." before a
// name, although "(ed.)" after one is accepted.
TEST(EditorLineTest, NamesWithoutTheWordsAreNoEditorsLine) {
  for (const char* text : {"А. Н. Колмогоров", "Editorial Board", "Под редакциями", "Ed. Brown"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadEditorLine(text).has_value());
  }
}

TEST(RussianGenitiveTest, SurnamesComeBackInTheNominative) {
  struct TCase {
    const char* label;
    const char* genitive;
    const char* nominative;
    // False when the ending fits two surnames: "Толстой" may be a man's nominative or the genitive
    // of "Толстая". The name then comes back unchanged. A surname that does not decline is also
    // unchanged, but certain.
    bool certain;
  };
  const TCase cases[] = {
      {"-ова", "Колмогорова А.Н.", "Колмогоров А.Н.", true},
      {"-овой", "Смирновой Е.", "Смирнова Е.", true},
      {"-ого", "Белого А.", "Белый А.", true},
      {"-ского", "Вишневского В.", "Вишневский В.", true},
      {"-кого", "Горького М.", "Горький М.", true},
      {"-ина", "Пушкина А.С.", "Пушкин А.С.", true},
      {"consonant and -а", "Беллмана Р.", "Беллман Р.", true},
      {"-я after a consonant", "Гоголя Н.В.", "Гоголь Н.В.", true},
      {"-я after a vowel", "Гайдая Л.", "Гайдай Л.", true},
      {"capitals", "КОЛМОГОРОВА А.Н.", "КОЛМОГОРОВ А.Н.", true},
      {"double surname", "Петрова-Водкина К.С.", "Петров-Водкин К.С.", true},
      {"does not decline", "Шевченко Т.", "Шевченко Т.", true},
      {"a woman's foreign surname", "Шмидт Е.", "Шмидт Е.", true},
      {"-ой: Толстой or Толстая", "Толстой Л.", "Толстой Л.", false},
      {"-ы: Дуда or Дуды", "Дуды А.", "Дуды А.", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.label);
    const TNominative nominative = NominativeOf(c.genitive);
    EXPECT_EQ(nominative.name, c.nominative);
    EXPECT_EQ(nominative.certain, c.certain);
  }
}

}  // namespace
