#include "TextRecogniser.h"

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <utility>
#include <vector>

#include "PageText.h"

namespace {

// Tesseract's question, while it recognises, whether to stop: `closure` is
// the caller's TKeepDrawing.
bool StopRecognising(void* closure, int) {
  return !(*static_cast<const TKeepDrawing*>(closure))();
}

}  // namespace

TTextRecogniser::TTextRecogniser(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

TTextRecogniser::~TTextRecogniser() {
  if (api_) {
    api_->End();
  }
}

bool TTextRecogniser::Start(const std::string& languages) {
  if (api_ && languages == languages_) {
    return true;
  }
  api_.reset();
  languages_.clear();
  auto api = std::make_unique<tesseract::TessBaseAPI>();
  if (api->Init(dataFolder_.c_str(), languages.c_str(), tesseract::OEM_LSTM_ONLY) != 0) {
    return false;
  }
  // A title page's lines, in sizes of print of their own, are laid out as
  // the page has them.
  api->SetPageSegMode(tesseract::PSM_AUTO);
  api_ = std::move(api);
  languages_ = languages;
  return true;
}

TPageText TTextRecogniser::Read(const QImage& image, const TPageArea& shown, int dpi,
                                const TPageArea& area, const std::string& languages,
                                const TKeepDrawing& keepGoing) {
  if (!Start(languages)) {
    return {{}, 0, TPageFailure::Refused};
  }
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  api_->SetImage(grey.constBits(), grey.width(), grey.height(), 1,
                 static_cast<int>(grey.bytesPerLine()));
  api_->SetSourceResolution(dpi);
  tesseract::ETEXT_DESC monitor;
  monitor.cancel = StopRecognising;
  monitor.cancel_this = const_cast<TKeepDrawing*>(&keepGoing);
  const bool recognised = api_->Recognize(&monitor) == 0;
  if (!keepGoing()) {
    api_->Clear();
    return {{}, 0, TPageFailure::GivenUp};
  }
  if (!recognised) {
    api_->Clear();
    return {{}, 0, TPageFailure::NotReadable};
  }
  // Where a pixel of the image lies on its page, in kWholePage parts.
  const double across = static_cast<double>(shown.right - shown.left) / grey.width();
  const double down = static_cast<double>(shown.bottom - shown.top) / grey.height();
  std::vector<std::string> lines;
  // Whether the words taken of the line read so far have a line of their
  // own yet: a line's first words may lie outside the area.
  bool lineTaken = false;
  const std::unique_ptr<tesseract::ResultIterator> word(api_->GetIterator());
  if (word) {
    do {
      if (word->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
        lineTaken = false;
      }
      int left = 0;
      int top = 0;
      int right = 0;
      int bottom = 0;
      const std::unique_ptr<char[]> text(word->GetUTF8Text(tesseract::RIL_WORD));
      if (!word->BoundingBox(tesseract::RIL_WORD, &left, &top, &right, &bottom) ||
          text == nullptr ||
          !MiddleIn(area, kWholePage, kWholePage, shown.left + left * across,
                    shown.top + top * down, shown.left + right * across,
                    shown.top + bottom * down)) {
        continue;
      }
      if (!std::exchange(lineTaken, true)) {
        lines.emplace_back();
      }
      AddWord(lines.back(), text.get(), true);
    } while (word->Next(tesseract::RIL_WORD));
  }
  api_->Clear();
  return {Lines(lines), 0, TPageFailure::None};
}
