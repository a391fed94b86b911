#pragma once

#include <string>
#include <string_view>
#include <vector>

// The folder OCR reads its languages' data from: TESSDATA_PREFIX
// (`prefix`) when it is an absolute path, or else where Debian's
// tesseract-ocr-* packages put it. `prefix` may be null.
std::string OcrDataFolder(const char* prefix);

// Which of `languages` ("rus+eng") `folder` has the data of, joined by '+'
// in their order, and which it lacks.
struct TOcrLanguages {
  std::string present;
  std::vector<std::string> missing;
};
TOcrLanguages OcrLanguagesIn(std::string_view languages, const std::string& folder);

// The Debian package that brings the data of `language`:
// "tesseract-ocr-chi-sim" for "chi_sim".
std::string OcrPackage(std::string_view language);
