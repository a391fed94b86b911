#pragma once

#include <QImage>
#include <memory>
#include <string>

#include "PageMessages.h"
#include "ScanDocument.h"

namespace tesseract {
class TessBaseAPI;
}

// OCR of an area of a page, by Tesseract, with the data of the languages
// asked for, read from `dataFolder` the first time they are asked for and
// kept for the areas that follow in the same languages.
class TTextRecogniser {
 public:
  explicit TTextRecogniser(std::string dataFolder);
  ~TTextRecogniser();
  TTextRecogniser(const TTextRecogniser&) = delete;
  TTextRecogniser& operator=(const TTextRecogniser&) = delete;

  // The words recognised in `image`, which shows the part `shown` of its
  // page at `dpi`, whose middles lie in `area`, each line of them on a
  // line. `keepGoing` is asked now and then: false gives the work up.
  // Languages whose data cannot be read give Refused.
  TPageText Read(const QImage& image, const TPageArea& shown, int dpi, const TPageArea& area,
                 const std::string& languages, const TKeepDrawing& keepGoing);

 private:
  bool Start(const std::string& languages);

  std::string dataFolder_;
  std::unique_ptr<tesseract::TessBaseAPI> api_;
  std::string languages_;
};
