#pragma once

#include <optional>

// The properties of a scanning batch as the form holds them: the language
// and dpi boxes' items and the five check boxes.
struct TBatch {
  int language = 0;
  int dpi = 0;
  bool landscape = false;
  bool ocr = false;
  bool color = false;
  bool kromsated = false;
  bool andOthers = false;
};

// The batch remembered from the last rename, if any; one remembered by an
// earlier version reads the same.
std::optional<TBatch> RememberedBatch();
void RememberBatch(const TBatch& batch);
