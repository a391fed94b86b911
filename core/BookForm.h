#pragma once

#include <array>
#include <string>

#include "BookDescription.h"
#include "TextFields.h"

// What the controls of the form hold, as plain values: the window reads its
// controls into one, and a catalogue row is read into one.
struct TBookForm {
  int languageIndex = -1;  // -1: no item selected
  int roleIndex = -1;
  // Indexed by `TTextField`; the title has "\n" between its lines.
  std::array<std::string, kTextFields.size()> texts;
  bool andOthers = false;
  int year = 0;
  int pages = 0;
  std::string dpi;  // the dpi box's text; empty for no resolution
  int edition = 1;
  bool landscape = false;
  bool ocr = false;
  bool color = false;
  bool kromsated = false;

  std::string& Text(TTextField field) { return texts[static_cast<std::size_t>(field)]; }
  const std::string& Text(TTextField field) const { return texts[static_cast<std::size_t>(field)]; }

  bool operator==(const TBookForm&) const = default;
};

// Whether no text field holds text and "and others" is not ticked: the
// numbers, the role and the batch's boxes aside.
bool FormHasNoText(const TBookForm& form);

// The book the form describes: no language selected is English, only the
// role box's item 1 is an editor, and the title's lines are its text's.
TBookDescription DescribeBook(TBookForm form);
