#pragma once

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "BookReading.h"
#include "PageMessages.h"
#include "ScanDocument.h"

namespace tesseract {
class TessBaseAPI;
}

// OCR of an area of a page, by Tesseract on one thread, with the data of
// the languages asked for that `dataFolder` holds, and English beside them,
// read the first time they are asked for and kept for the areas that
// follow in the same languages. Tesseract's own messages are not shown.
class TTextRecogniser {
 public:
  explicit TTextRecogniser(std::string dataFolder);
  ~TTextRecogniser();
  TTextRecogniser(const TTextRecogniser&) = delete;
  TTextRecogniser& operator=(const TTextRecogniser&) = delete;

  // The words recognised in `image`, which shows the part `shown` of its
  // page at `dpi`, whose middles lie in `area`, each line of them on a
  // line. Where the page's layout finds none, the area alone is read as one
  // block, then as one line. `keepGoing` is asked now and then: false gives
  // the work up. No language with data, or data that cannot be read, gives
  // Refused.
  TPageText Read(const QImage& image, const TPageArea& shown, int dpi, const TPageArea& area,
                 const std::string& languages, const TKeepDrawing& keepGoing);

  // The lines recognised on the whole page `image` shows at `dpi`, each
  // with its box and the size of its print, from the top down. Where the
  // usual thresholding finds no line, as on a noisy grey page, the page is
  // read again with Sauvola's. Fails as Read does.
  TPageFailure ReadLines(const QImage& image, int dpi, const std::string& languages,
                         const TKeepDrawing& keepGoing, std::vector<TBookLine>& lines);

 private:
  // Those of `languages` ("rus+eng") whose data is there, and English.
  std::string Present(const std::string& languages) const;
  bool Start(const std::string& languages);
  // The words of the last reading whose middles lie in `area`, line by
  // line, of those Tesseract is at least `leastSure` per cent sure of; the
  // image shows `shown`, `across` and `down` parts of the page a pixel.
  // Recognises the image set, as the page lays it out.
  TPageFailure Recognise(const TKeepDrawing& keepGoing);
  // The lines of the last reading, on an image `width` × `height`.
  std::vector<TBookLine> LinesRead(int width, int height);
  std::vector<std::string> WordsIn(const TPageArea& shown, const TPageArea& area, double across,
                                   double down, float leastSure);

  std::string dataFolder_;
  std::unique_ptr<tesseract::TessBaseAPI> api_;
  std::string languages_;
};
