/*
 * Reads marked text from one scan at a time, through a page client taken at the first need and
 * dropped when the scan changes. Read opens the scan if it is not open yet, notes the page in
 * readFrom_ and asks the client, whose answer comes by signal and clears the note. That note is
 * the one sign of a reading under way: Forget clears it, and a text that arrives without it is not
 * passed on.
 */
#include "TextReader.h"

#include <QCoreApplication>
#include <cstdlib>
#include <utility>
#include <variant>

#include "OcrData.h"
#include "PageProblemText.h"
#include "ScanOpening.h"
#include "SparePrograms.h"
#include "Translated.h"

TTextReader::TTextReader(TSparePrograms* spares, QObject* parent)
    : QObject(parent),
      spares_(spares),
      ocrFolder_(OcrDataFolder(std::getenv("TESSDATA_PREFIX"))),
      ocrLanguages_(LanguageAt(blEnglish).ocr) {}

void TTextReader::SetScan(const std::string& path) {
  readFrom_.reset();
  path_ = path;
  // Left empty until the next Read opens the new path, so choosing a scan opens no file.
  scan_.reset();
  Drop();
}

void TTextReader::Drop() {
  if (client_ != nullptr) {
    // Its page program is ended at once; the client goes once the event
    // it may be answering is done with.
    client_->Forget();
    client_->disconnect(this);
    client_->deleteLater();
    client_ = nullptr;
  }
}

TPageClient& TTextReader::Client() {
  if (client_ != nullptr) {
    return *client_;
  }
  client_ = spares_->Take(TPageClient::TWork::ReadText, this);
  connect(client_, &TPageClient::TextRead, this, [this](const QString& text, int, bool recognised) {
    // Cleared before the signal, so that a slot sees the reading as over and may start the next.
    if (std::exchange(readFrom_, std::nullopt)) {
      emit TextRead(text, recognised ? LackedLanguages() : QString(), recognised);
    }
  });
  connect(client_, &TPageClient::Failed, this, [this](const TPageProblem& problem) {
    readFrom_.reset();
    emit NotRead(QString::fromStdString(PageTextProblemText(problem, Translated)) +
                 (problem.kind == TPageProblemKind::NoTextLayer ? LackedLanguages() : QString()));
  });
  return *client_;
}

void TTextReader::SetBookLanguage(const TLanguage& language) {
  // Only a view is kept: the characters must stay in place for as long as this language is in use.
  ocrLanguages_ = language.ocr;
}

void TTextReader::Read(int page, int width, const TPageArea& area) {
  if (path_.empty()) {
    return;
  }
  if (!scan_) {
    // A failed opening leaves scan_ empty, so the next Read tries again. The document number can
    // be constant, as each client here is asked about one scan.
    auto opened = OpenForPageProgram(path_, 1);
    if (auto* problem = std::get_if<TPageProblem>(&opened)) {
      emit NotRead(QString::fromStdString(PageTextProblemText(*problem, Translated)));
      return;
    }
    scan_ = std::get<TOpenScan>(std::move(opened));
  }
  readFrom_ = page;
  TOcrLanguages languages = OcrLanguagesIn(ocrLanguages_, ocrFolder_);
  // Kept until the answer comes, when LackedLanguages reads it.
  lacking_ = std::move(languages.missing);
  Client().Ask(*scan_, page, width, area, languages.present);
}

void TTextReader::Forget() {
  // Asked first, because Client would otherwise take a page program just to have it forget
  // nothing.
  if (std::exchange(readFrom_, std::nullopt)) {
    Client().Forget();
  }
}

std::optional<pid_t> TTextReader::ProcessId() const {
  return client_ != nullptr ? client_->ProcessId() : std::nullopt;
}

QString TTextReader::LackedLanguages() const {
  QString said;
  for (const std::string& language : lacking_) {
    // Each sentence starts with a space, so it can follow another text directly.
    said += u' ' + QCoreApplication::translate(
                       "TDesk",
                       "There is no OCR data for \u201c%1\u201d here: the Debian package %2 "
                       "brings it.")
                       .arg(QString::fromStdString(language),
                            QString::fromStdString(OcrPackage(language)));
  }
  return said;
}
