#include "TextRecogniser.h"

#include <fcntl.h>
#include <omp.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "PageInfo.h"
#include "PageText.h"

namespace {

// Tesseract's question, while it recognises, whether to stop: `closure` is
// the caller's TKeepDrawing.
bool StopRecognising(void* closure, int) {
  return !(*static_cast<const TKeepDrawing*>(closure))();
}

// The layouts an area is read in, in turn, until one finds text in it: as
// the page lays it out, then as one block, then as one line, for a line
// that automatic layout takes for an image or loses beside a piece of the
// next one.
constexpr std::array<tesseract::PageSegMode, 3> kLayouts = {
    tesseract::PSM_AUTO, tesseract::PSM_SINGLE_BLOCK, tesseract::PSM_SINGLE_LINE};

// A word read in one block or one line, where the page's layout saw none,
// is taken when Tesseract is this sure of it, in per cent: blank paper read
// as one line gives a word or two of its grain.
constexpr float kLeastSureOfFallback = 60.0F;

// Standard error goes to a file in memory, dropped after, while Tesseract
// works: it writes its messages ("Empty page!!") there, and the sandbox
// lets the page program open no file to write, so they cannot be sent to
// /dev/null by Tesseract's own setting.
class TMessagesAside {
 public:
  TMessagesAside() {
    std::fflush(stderr);
    const int sink = memfd_create("tesseract-messages", MFD_CLOEXEC);
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (sink < 0 || saved_ < 0) {
      Close(sink);
      Close(std::exchange(saved_, -1));
      return;
    }
    close(STDERR_FILENO);
    // The lowest free descriptor from 2 on is 2, just closed.
    const int at = fcntl(sink, F_DUPFD, STDERR_FILENO);
    close(sink);
    if (at != STDERR_FILENO) {
      Close(at);
    }
  }
  ~TMessagesAside() {
    if (saved_ < 0) {
      return;
    }
    std::fflush(stderr);
    close(STDERR_FILENO);
    fcntl(saved_, F_DUPFD, STDERR_FILENO);
    close(saved_);
  }
  TMessagesAside(const TMessagesAside&) = delete;
  TMessagesAside& operator=(const TMessagesAside&) = delete;

 private:
  static void Close(int fd) {
    if (fd >= 0) {
      close(fd);
    }
  }
  int saved_ = -1;
};

// Whether `folder` holds the data of `language`. The sandbox answers stat,
// not access.
bool HasData(const std::string& folder, const std::string& language) {
  struct stat status {};
  const std::string path = folder + "/" + language + ".traineddata";
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

TTextRecogniser::TTextRecogniser(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

TTextRecogniser::~TTextRecogniser() {
  if (api_) {
    api_->End();
  }
}

std::string TTextRecogniser::Present(const std::string& languages) const {
  std::vector<std::string> present;
  std::size_t start = 0;
  while (start <= languages.size()) {
    const std::size_t end = std::min(languages.find('+', start), languages.size());
    const std::string language = languages.substr(start, end - start);
    if (!language.empty() && HasData(dataFolder_, language) &&
        std::find(present.begin(), present.end(), language) == present.end()) {
      present.push_back(language);
    }
    start = end + 1;
  }
  if (std::find(present.begin(), present.end(), "eng") == present.end() &&
      HasData(dataFolder_, "eng")) {
    present.emplace_back("eng");
  }
  std::string joined;
  for (const std::string& language : present) {
    joined += (joined.empty() ? "" : "+") + language;
  }
  return joined;
}

bool TTextRecogniser::Start(const std::string& languages) {
  if (api_ && languages == languages_) {
    return true;
  }
  api_.reset();
  languages_.clear();
  const std::string present = Present(languages);
  if (present.empty()) {
    return false;
  }
  auto api = std::make_unique<tesseract::TessBaseAPI>();
  // Tesseract's messages ("Empty page!!") are for its developers: they go
  // nowhere, from the reading of the data on.
  std::vector<std::string> names{"debug_file"};
  std::vector<std::string> values{"/dev/null"};
  if (api->Init(dataFolder_.c_str(), present.c_str(), tesseract::OEM_LSTM_ONLY, nullptr, 0, &names,
                &values, false) != 0) {
    return false;
  }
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
  // One thread: on a machine of few cores Tesseract's own threads wait for
  // each other longer than they work, and an area is small.
  omp_set_max_active_levels(0);
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  api_->SetImage(grey.constBits(), grey.width(), grey.height(), 1,
                 static_cast<int>(grey.bytesPerLine()));
  api_->SetSourceResolution(dpi);
  // Where a pixel of the image lies on its page, in kWholePage parts.
  const double across = static_cast<double>(shown.right - shown.left) / grey.width();
  const double down = static_cast<double>(shown.bottom - shown.top) / grey.height();
  // The area itself, in the image's pixels.
  const auto pixel = [](double at, int most) {
    return std::clamp(static_cast<int>(std::lround(at)), 0, most);
  };
  const int left = pixel((static_cast<double>(area.left) - shown.left) / across, grey.width());
  const int top = pixel((static_cast<double>(area.top) - shown.top) / down, grey.height());
  const int right = pixel((static_cast<double>(area.right) - shown.left) / across, grey.width());
  const int bottom = pixel((static_cast<double>(area.bottom) - shown.top) / down, grey.height());
  std::vector<std::string> lines;
  for (const tesseract::PageSegMode layout : kLayouts) {
    api_->SetPageSegMode(layout);
    // The page is laid out with the room around the area; one block or
    // one line is the area alone.
    if (layout == tesseract::PSM_AUTO) {
      api_->SetRectangle(0, 0, grey.width(), grey.height());
    } else if (right - left > 1 && bottom - top > 1) {
      api_->SetRectangle(left, top, right - left, bottom - top);
    }
    const TPageFailure failure = Recognise(keepGoing);
    if (failure != TPageFailure::None) {
      api_->Clear();
      return {{}, 0, failure};
    }
    lines = WordsIn(shown, area, across, down,
                    layout == tesseract::PSM_AUTO ? 0.0F : kLeastSureOfFallback);
    if (!lines.empty()) {
      break;
    }
  }
  api_->Clear();
  return {Lines(lines), 0, TPageFailure::None};
}

TPageFailure TTextRecogniser::Recognise(const TKeepDrawing& keepGoing) {
  tesseract::ETEXT_DESC monitor;
  monitor.cancel = StopRecognising;
  monitor.cancel_this = const_cast<TKeepDrawing*>(&keepGoing);
  bool recognised = false;
  {
    const TMessagesAside aside;
    recognised = api_->Recognize(&monitor) == 0;
  }
  if (!keepGoing()) {
    return TPageFailure::GivenUp;
  }
  return recognised ? TPageFailure::None : TPageFailure::NotReadable;
}

TPageFailure TTextRecogniser::ReadLines(const QImage& image, int dpi, const std::string& languages,
                                        const TKeepDrawing& keepGoing,
                                        std::vector<TBookLine>& lines) {
  lines.clear();
  if (!Start(languages)) {
    return TPageFailure::Refused;
  }
  omp_set_max_active_levels(0);
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  // The usual thresholding (Otsu's), then Sauvola's.
  for (const char* thresholding : {"0", "1"}) {
    api_->SetVariable("thresholding_method", thresholding);
    api_->SetImage(grey.constBits(), grey.width(), grey.height(), 1,
                   static_cast<int>(grey.bytesPerLine()));
    api_->SetSourceResolution(dpi);
    api_->SetPageSegMode(tesseract::PSM_AUTO);
    const TPageFailure failure = Recognise(keepGoing);
    if (failure == TPageFailure::None) {
      lines = LinesRead(grey.width(), grey.height());
    }
    api_->Clear();
    if (failure != TPageFailure::None || !lines.empty()) {
      api_->SetVariable("thresholding_method", "0");
      return failure;
    }
  }
  api_->SetVariable("thresholding_method", "0");
  return TPageFailure::None;
}

std::vector<TBookLine> TTextRecogniser::LinesRead(int width, int height) {
  std::vector<TBookLine> lines;
  const std::unique_ptr<tesseract::ResultIterator> line(api_->GetIterator());
  if (!line) {
    return lines;
  }
  const auto across = [width](int pixel) {
    return PartAtPixel(std::clamp(pixel, 0, width), width);
  };
  const auto down = [height](int pixel) {
    return PartAtPixel(std::clamp(pixel, 0, height), height);
  };
  do {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    const std::unique_ptr<char[]> text(line->GetUTF8Text(tesseract::RIL_TEXTLINE));
    if (text == nullptr ||
        !line->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom)) {
      continue;
    }
    float rowHeight = 0;
    float descenders = 0;
    float ascenders = 0;
    line->RowAttributes(&rowHeight, &descenders, &ascenders);
    // The row's height is that of a capital above the line; a line whose
    // row says nothing of it is taken at its box's height.
    const int print = rowHeight > 0 ? static_cast<int>(std::lround(rowHeight)) : bottom - top;
    TBookLine read{{across(left), down(top), across(right), down(bottom)},
                   down(std::min(print, height)),
                   text.get()};
    read.text = CleanedFact(read.text, kMostTextBytes);
    if (!read.text.empty()) {
      lines.push_back(std::move(read));
    }
  } while (line->Next(tesseract::RIL_TEXTLINE));
  return lines;
}

std::vector<std::string> TTextRecogniser::WordsIn(const TPageArea& shown, const TPageArea& area,
                                                  double across, double down, float leastSure) {
  std::vector<std::string> lines;
  // Whether the words taken of the line read so far have a line of their
  // own yet: a line's first words may lie outside the area.
  bool lineTaken = false;
  const std::unique_ptr<tesseract::ResultIterator> word(api_->GetIterator());
  if (!word) {
    return lines;
  }
  do {
    if (word->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
      lineTaken = false;
    }
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    const std::unique_ptr<char[]> text(word->GetUTF8Text(tesseract::RIL_WORD));
    if (!word->BoundingBox(tesseract::RIL_WORD, &left, &top, &right, &bottom) || text == nullptr ||
        word->Confidence(tesseract::RIL_WORD) < leastSure ||
        !MiddleIn(area, kWholePage, kWholePage, shown.left + left * across, shown.top + top * down,
                  shown.left + right * across, shown.top + bottom * down)) {
      continue;
    }
    if (!std::exchange(lineTaken, true)) {
      lines.emplace_back();
    }
    AddWord(lines.back(), text.get(), true);
  } while (word->Next(tesseract::RIL_WORD));
  return lines;
}
