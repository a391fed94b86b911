#pragma once

#include <sys/types.h>

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Languages.h"
#include "PageClient.h"
#include "PageProblem.h"

class TSparePrograms;

// Reads the text of an area marked on the page in view, by a page program
// of its own for each scan: the words of the page's own layer inside it, or
// on a page with no such layer, the text OCR recognises there in the book's
// languages. A language whose OCR data is missing is said each time it is
// lacking for the text read, with the Debian package that brings it.
class TTextReader : public QObject {
  Q_OBJECT

 public:
  // `spares` gives each scan its page program, on the first area read.
  explicit TTextReader(TSparePrograms* spares, QObject* parent = nullptr);

  // The scan whose areas are read from now on, by a page program that has
  // read no other; none when `path` is empty. What was being read is given up.
  void SetScan(const std::string& path);
  // The book's language, whose languages OCR reads a page in.
  void SetBookLanguage(const TLanguage& language);
  // Reads `area` of page `page` of the scan, drawn `width` pixels wide, in
  // place of what was being read.
  void Read(int page, int width, const TPageArea& area);
  // Gives up the text being read, of a page no longer in view.
  void Forget();
  // Whether the text of an area is still to come.
  bool Reading() const { return readFrom_.has_value(); }
  // The page program that reads the text, while one runs.
  std::optional<pid_t> ProcessId() const;

 signals:
  // The text of the area, a line of it to a line, and what is to be said of
  // the languages OCR lacked for it (empty when none, or when it was not
  // recognised), and whether OCR read it. `text` is empty when no word
  // lies there.
  void TextRead(const QString& text, const QString& lacked, bool recognised);
  // Why the area's text could not be read, as the desk says it.
  void NotRead(const QString& why);

 private:
  // Ends the page program of the scan before, if any.
  void Drop();
  // The page program of the scan, taken on the first area read.
  TPageClient& Client();
  // What the desk says of the languages OCR lacked for the text just read.
  QString LackedLanguages() const;

  TSparePrograms* spares_;
  TPageClient* client_ = nullptr;
  std::string path_;
  std::optional<TOpenScan> scan_;
  // The page whose text is being read.
  std::optional<int> readFrom_;
  // Where OCR's data is, the languages it reads the book's pages in, and
  // those it lacks for the text being read.
  std::string ocrFolder_;
  std::string_view ocrLanguages_;
  std::vector<std::string> lacking_;
};
