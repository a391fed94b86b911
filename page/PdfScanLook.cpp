#include "PdfScanLook.h"

#include <sys/stat.h>
#include <unistd.h>
#include <qpdf/BufferInputSource.hh>
#include <qpdf/InputSource.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFMatrix.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFTokenizer.hh>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Bounds on what the reading of one page looks at, whatever the file
// claims: the parents a page's attributes are looked for in, the forms
// drawn within forms, the images and forms a page draws in all, its
// decoded content in all and the streams it comes in, the graphics
// states saved within each other, the colour spaces based on others, the
// filters of an image, the pixels across an image and the bytes of one
// token of content.
constexpr int kMostTreeDepth = 64;
constexpr int kMostFormDepth = 8;
constexpr int kMostXObjectsDrawn = 4096;
constexpr std::size_t kMostContentBytes = 32U << 20;
constexpr int kMostContentStreams = 1024;
constexpr std::size_t kMostSavedStates = 256;
constexpr int kMostSpaceDepth = 8;
constexpr int kMostFilters = 16;
constexpr long long kMostImageSide = 1000000;
constexpr std::size_t kMostTokenBytes = 1U << 16;
// How often, in tokens of content, the reading asks whether to go on.
constexpr std::size_t kTokensBetweenAsking = 4096;

// A PDF read through a descriptor at a position of its own with pread, a
// block at a time: the descriptor's offset is never read nor moved.
class TPreadSource : public InputSource {
 public:
  explicit TPreadSource(int fd) : fd_(fd) {
    struct stat status {};
    if (fstat(fd_, &status) == 0 && S_ISREG(status.st_mode)) {
      size_ = status.st_size;
    }
  }

  qpdf_offset_t findAndSkipNextEOL() override {
    char ch = 0;
    while (read(&ch, 1) == 1) {
      if (ch == '\r' || ch == '\n') {
        const qpdf_offset_t end = position_ - 1;
        while (read(&ch, 1) == 1) {
          if (ch != '\r' && ch != '\n') {
            unreadCh(ch);
            break;
          }
        }
        return end;
      }
    }
    return position_;
  }

  const std::string& getName() const override { return name_; }

  qpdf_offset_t tell() override { return position_; }

  void seek(qpdf_offset_t offset, int whence) override {
    const qpdf_offset_t from = whence == SEEK_SET   ? 0
                               : whence == SEEK_CUR ? position_
                               : whence == SEEK_END ? size_
                                                    : -1;
    qpdf_offset_t to = 0;
    if (from < 0 || __builtin_add_overflow(from, offset, &to) || to < 0) {
      throw std::runtime_error("a seek outside the file");
    }
    position_ = to;
  }

  void rewind() override { position_ = 0; }

  size_t read(char* into, size_t length) override {
    last_offset = position_;
    size_t done = 0;
    while (done < length) {
      if (position_ >= blockStart_ && position_ < blockStart_ + blockLength_) {
        const size_t part =
            std::min(length - done, static_cast<size_t>(blockStart_ + blockLength_ - position_));
        std::memcpy(into + done, block_.data() + (position_ - blockStart_), part);
        done += part;
        position_ += static_cast<qpdf_offset_t>(part);
      } else if (!Fill()) {
        break;
      }
    }
    return done;
  }

  void unreadCh(char) override {
    if (position_ > 0) {
      --position_;
    }
  }

 private:
  // Reads the block at the position; false at the end of the file or on
  // an error, which ends it as well.
  bool Fill() {
    blockStart_ = position_;
    blockLength_ = 0;
    for (;;) {
      const ssize_t read = pread(fd_, block_.data(), block_.size(), position_);
      if (read >= 0) {
        blockLength_ = read;
        return read > 0;
      }
      if (errno != EINTR) {
        return false;
      }
    }
  }

  int fd_;
  std::string name_ = "scan";
  qpdf_offset_t size_ = 0;
  qpdf_offset_t position_ = 0;
  std::array<char, 1U << 16> block_{};
  qpdf_offset_t blockStart_ = 0;
  qpdf_offset_t blockLength_ = 0;
};

// Keeps the decoded content it is given while `room` lasts, and refuses
// what goes beyond.
class TBoundedContent : public Pipeline {
 public:
  TBoundedContent(std::string& kept, std::size_t& room)
      : Pipeline("content", nullptr), kept_(kept), room_(room) {}

  void write(const unsigned char* data, size_t length) override {
    if (length > room_) {
      room_ = 0;
      throw std::length_error("content beyond its bound");
    }
    room_ -= length;
    kept_.append(reinterpret_cast<const char*>(data), length);
  }
  void finish() override {}

 private:
  std::string& kept_;
  std::size_t& room_;
};

// The components of the colours of each colour space by its family.
constexpr std::pair<std::string_view, int> kComponentsOfSpace[] = {
    {"/DeviceGray", 1}, {"/CalGray", 1}, {"/Separation", 1}, {"/DeviceRGB", 3},
    {"/CalRGB", 3},     {"/Lab", 3},     {"/DeviceCMYK", 4},
};

// The components of colour space `space`, or 0 when it cannot be told.
int ComponentsOf(QPDFObjectHandle space, int depth) {
  if (depth > kMostSpaceDepth) {
    return 0;
  }
  const bool named = space.isName();
  if (!named &&
      !(space.isArray() && space.getArrayNItems() >= 1 && space.getArrayItem(0).isName())) {
    return 0;
  }
  const std::string family = named ? space.getName() : space.getArrayItem(0).getName();
  for (const auto& [name, components] : kComponentsOfSpace) {
    if (family == name) {
      return components;
    }
  }
  if (named || space.getArrayNItems() < 2) {
    return 0;
  }
  QPDFObjectHandle base = space.getArrayItem(1);
  if (family == "/Indexed") {
    return ComponentsOf(base, depth + 1);
  }
  if (family == "/DeviceN") {
    return base.isArray() ? std::min(base.getArrayNItems(), 32) : 0;
  }
  if (family == "/ICCBased" && base.isStream()) {
    QPDFObjectHandle profile = base.getDict();
    QPDFObjectHandle count = profile.getKey("/N");
    if (count.isInteger() &&
        (count.getIntValue() == 1 || count.getIntValue() == 3 || count.getIntValue() == 4)) {
      return static_cast<int>(count.getIntValue());
    }
    return ComponentsOf(profile.getKey("/Alternate"), depth + 1);
  }
  return 0;
}

// Whether image `image` holds one bit a pixel: a mask, of one bit a
// component, or coded by a filter of black and white alone.
bool BitonalImage(QPDFObjectHandle image) {
  QPDFObjectHandle mask = image.getKey("/ImageMask");
  if (mask.isBool() && mask.getBoolValue()) {
    return true;
  }
  QPDFObjectHandle bits = image.getKey("/BitsPerComponent");
  if (bits.isInteger() && bits.getIntValue() == 1) {
    return true;
  }
  QPDFObjectHandle filters = image.getKey("/Filter");
  const int count = filters.isArray() ? std::min(filters.getArrayNItems(), kMostFilters) : 1;
  for (int i = 0; i < count; ++i) {
    QPDFObjectHandle filter = filters.isArray() ? filters.getArrayItem(i) : filters;
    if (filter.isNameAndEquals("/JBIG2Decode") || filter.isNameAndEquals("/CCITTFaxDecode")) {
      return true;
    }
  }
  return false;
}

// The look of image `image` drawn `inches` across: its pixels across
// against those inches; nothing for an image whose size is no size.
TPdfScanLook LookOfImage(QPDFObjectHandle image, double inches, int mostDpi) {
  QPDFObjectHandle width = image.getKey("/Width");
  QPDFObjectHandle height = image.getKey("/Height");
  if (!width.isInteger() || !height.isInteger()) {
    return {};
  }
  const long long across = width.getIntValue();
  const long long down = height.getIntValue();
  if (across < 1 || across > kMostImageSide || down < 1 || down > kMostImageSide) {
    return {};
  }
  const double dpi = static_cast<double>(across) / inches;
  if (!(dpi >= 0.5 && dpi < mostDpi + 0.5)) {
    return {};
  }
  TPdfScanLook look{static_cast<int>(std::lround(dpi)), BitonalImage(image), std::nullopt};
  if (!look.bitonal) {
    const int components = ComponentsOf(image.getKey("/ColorSpace"), 0);
    if (components > 0) {
      look.grey = components == 1;
    }
  }
  return look;
}

// A number of content, or nothing for another token.
std::optional<double> NumberOf(const QPDFTokenizer::Token& token) {
  if (token.getType() != QPDFTokenizer::tt_integer && token.getType() != QPDFTokenizer::tt_real) {
    return std::nullopt;
  }
  std::string_view text = token.getValue();
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

// The walk through a page's content that finds the largest image it
// draws, by the area the image covers, and that image's look.
class TPageWalk {
 public:
  TPageWalk(const std::function<bool()>& keepGoing, double userUnit, int mostDpi)
      : keepGoing_(keepGoing), userUnit_(userUnit), mostDpi_(mostDpi) {}

  // Walks the content in `streams`, drawn with `resources` at `placed`;
  // false when it cannot be read to its end, or the reading was given up.
  bool Walk(const std::vector<QPDFObjectHandle>& streams, QPDFObjectHandle resources,
            const QPDFMatrix& placed, int depth);

  // The area in square units of the page the largest image covers.
  double Area() const { return area_; }
  TPdfScanLook Look() const { return look_; }

 private:
  bool DrawXObject(const std::string& name, QPDFObjectHandle resources, const QPDFMatrix& placed,
                   int depth);
  void Place(QPDFObjectHandle image, const QPDFMatrix& placed);

  const std::function<bool()>& keepGoing_;
  double userUnit_;
  int mostDpi_;
  std::size_t room_ = kMostContentBytes;
  int drawn_ = 0;
  std::vector<QPDFObjGen> forms_;  // the forms being drawn, within each other
  double area_ = 0;
  TPdfScanLook look_;
};

bool TPageWalk::Walk(const std::vector<QPDFObjectHandle>& streams, QPDFObjectHandle resources,
                     const QPDFMatrix& placed, int depth) {
  std::string content;
  for (QPDFObjectHandle stream : streams) {
    TBoundedContent kept(content, room_);
    if (!stream.pipeStreamData(&kept, 0, qpdf_dl_generalized, true) || room_ == 0) {
      return false;
    }
    content += '\n';
  }
  const auto input = std::make_shared<BufferInputSource>("content", content);
  QPDFTokenizer tokenizer;
  tokenizer.allowEOF();
  QPDFMatrix current = placed;
  std::vector<QPDFMatrix> saved;
  // The operands of the operator to come: the last six are all any needs.
  constexpr std::size_t kMostOperands = 6;
  std::vector<QPDFTokenizer::Token> operands;
  for (std::size_t count = 1;; ++count) {
    if (count % kTokensBetweenAsking == 0 && !keepGoing_()) {
      return false;
    }
    const QPDFTokenizer::Token token = tokenizer.readToken(input, "content", true, kMostTokenBytes);
    if (token.getType() == QPDFTokenizer::tt_eof) {
      return true;
    }
    if (token.getType() != QPDFTokenizer::tt_word) {
      if (operands.size() == kMostOperands) {
        operands.erase(operands.begin());
      }
      operands.push_back(token);
      continue;
    }
    const std::string& op = token.getValue();
    if (op == "q") {
      if (saved.size() == kMostSavedStates) {
        return false;
      }
      saved.push_back(current);
    } else if (op == "Q" && !saved.empty()) {
      current = saved.back();
      saved.pop_back();
    } else if (op == "cm" && operands.size() == kMostOperands) {
      std::array<double, kMostOperands> m{};
      bool numbers = true;
      for (std::size_t i = 0; i < kMostOperands && numbers; ++i) {
        const std::optional<double> number = NumberOf(operands[i]);
        numbers = number.has_value();
        m[i] = number.value_or(0);
      }
      if (numbers) {
        current.concat(QPDFMatrix(m[0], m[1], m[2], m[3], m[4], m[5]));
      }
    } else if (op == "Do" && !operands.empty() &&
               operands.back().getType() == QPDFTokenizer::tt_name) {
      if (!DrawXObject(operands.back().getValue(), resources, current, depth)) {
        return false;
      }
    } else if (op == "ID") {
      // An inline image's data, up to its end, after the blank that ends
      // the operator.
      char blank = 0;
      input->read(&blank, 1);
      tokenizer.expectInlineImage(input);
      tokenizer.readToken(input, "content", true);
    }
    operands.clear();
  }
}

bool TPageWalk::DrawXObject(const std::string& name, QPDFObjectHandle resources,
                            const QPDFMatrix& placed, int depth) {
  if (++drawn_ > kMostXObjectsDrawn) {
    return false;
  }
  QPDFObjectHandle xobjects =
      resources.isDictionary() ? resources.getKey("/XObject") : QPDFObjectHandle::newNull();
  QPDFObjectHandle xobject =
      xobjects.isDictionary() ? xobjects.getKey(name) : QPDFObjectHandle::newNull();
  if (!xobject.isStream()) {
    return true;
  }
  QPDFObjectHandle dictionary = xobject.getDict();
  QPDFObjectHandle subtype = dictionary.getKey("/Subtype");
  if (subtype.isNameAndEquals("/Image")) {
    Place(dictionary, placed);
    return true;
  }
  if (!subtype.isNameAndEquals("/Form")) {
    return true;
  }
  const QPDFObjGen form = xobject.getObjGen();
  if (depth >= kMostFormDepth || std::find(forms_.begin(), forms_.end(), form) != forms_.end()) {
    return false;
  }
  QPDFMatrix inForm = placed;
  QPDFObjectHandle matrix = dictionary.getKey("/Matrix");
  if (matrix.isMatrix()) {
    inForm.concat(QPDFMatrix(matrix.getArrayAsMatrix()));
  }
  QPDFObjectHandle own = dictionary.getKey("/Resources");
  forms_.push_back(form);
  const bool walked = Walk({xobject}, own.isDictionary() ? own : resources, inForm, depth + 1);
  forms_.pop_back();
  return walked;
}

// An image drawn at `placed` covers the unit square it maps, its pixels
// across along the square's first side.
void TPageWalk::Place(QPDFObjectHandle image, const QPDFMatrix& placed) {
  const double across = std::hypot(placed.a, placed.b);
  const double area = std::abs(placed.a * placed.d - placed.b * placed.c);
  if (!(std::isfinite(area) && std::isfinite(across) && area > area_ && across > 0)) {
    return;
  }
  area_ = area;
  constexpr double kPointsToTheInch = 72;
  look_ = LookOfImage(image, across * userUnit_ / kPointsToTheInch, mostDpi_);
}

// The attribute `key` of page `page`, from the page or the nearest of its
// parents that has it; null when none has.
QPDFObjectHandle Inherited(QPDFObjectHandle page, const std::string& key) {
  for (int depth = 0; depth < kMostTreeDepth && page.isDictionary(); ++depth) {
    if (page.hasKey(key)) {
      return page.getKey(key);
    }
    page = page.getKey("/Parent");
  }
  return QPDFObjectHandle::newNull();
}

// The streams of page `page`'s content; nothing for too many.
std::vector<QPDFObjectHandle> ContentOf(QPDFObjectHandle page) {
  QPDFObjectHandle contents = page.getKey("/Contents");
  if (contents.isStream()) {
    return {contents};
  }
  std::vector<QPDFObjectHandle> streams;
  if (contents.isArray() && contents.getArrayNItems() <= kMostContentStreams) {
    for (int i = 0; i < contents.getArrayNItems(); ++i) {
      if (QPDFObjectHandle stream = contents.getArrayItem(i); stream.isStream()) {
        streams.push_back(stream);
      }
    }
  }
  return streams;
}

// The size of a unit of page `page` in points: its UserUnit, 1 unless it
// says otherwise within reason.
double UnitOf(QPDFObjectHandle page) {
  constexpr double kMostUserUnit = 75000;
  QPDFObjectHandle unit = page.getKey("/UserUnit");
  const double size = unit.isNumber() ? unit.getNumericValue() : 1;
  return std::isfinite(size) && size > 0 && size <= kMostUserUnit ? size : 1;
}

}  // namespace

TPdfImages::TPdfImages(int fd, int mostDpi) : fd_(fd), mostDpi_(mostDpi) {}

TPdfImages::~TPdfImages() = default;

bool TPdfImages::Read() {
  if (!read_) {
    read_ = true;
    try {
      auto pdf = std::make_unique<QPDF>();
      pdf->setSuppressWarnings(true);
      pdf->processInputSource(std::make_shared<TPreadSource>(fd_));
      pdf_ = std::move(pdf);
    } catch (const std::exception&) {
      pdf_.reset();
    }
  }
  return pdf_ != nullptr;
}

TPdfScanLook TPdfImages::Look(int page, const std::function<bool()>& keepGoing) {
  if (last_ && last_->first == page) {
    return last_->second;
  }
  if (page < 0 || !Read()) {
    return {};
  }
  TPdfScanLook look;
  try {
    const std::vector<QPDFObjectHandle>& pages = pdf_->getAllPages();
    if (static_cast<std::size_t>(page) >= pages.size()) {
      return {};
    }
    QPDFObjectHandle object = pages[static_cast<std::size_t>(page)];
    QPDFObjectHandle media = Inherited(object, "/MediaBox");
    if (!media.isRectangle()) {
      return {};
    }
    const QPDFObjectHandle::Rectangle box = media.getArrayAsRectangle();
    const double pageArea = std::abs((box.urx - box.llx) * (box.ury - box.lly));
    TPageWalk walk(keepGoing, UnitOf(object), mostDpi_);
    const bool walked =
        std::isfinite(pageArea) && pageArea > 0 &&
        walk.Walk(ContentOf(object), Inherited(object, "/Resources"), QPDFMatrix(), 0);
    // A page is a scan whose largest image covers half of it at least.
    if (walked && walk.Area() * 2 >= pageArea) {
      look = walk.Look();
    }
  } catch (const std::exception&) {
    look = {};
  }
  if (!keepGoing()) {
    return {};
  }
  last_ = {page, look};
  return look;
}
