/*
 * Asks a page program for the text lines and metadata of the page in view, and turns the answer
 * into a highlight on the page and a column of buttons. SetScan clears what was known and takes a
 * fresh client; Ask sends it a page, and Told keeps the answer only if that page is still in view.
 * Pointer and keys both go through Highlight, which checks the line's index against the lines
 * held.
 */
#include "PageFacts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <variant>

#include "OneLine.h"
#include "PageArea.h"
#include "PageView.h"
#include "ScanOpening.h"
#include "SparePrograms.h"

namespace {

// The widest a button of the file's own title or author shows it.
constexpr int kWidestSuggestion = 240;

}  // namespace

TPageFacts::TPageFacts(TSparePrograms* spares, TPageView* view, QWidget* parent)
    : QWidget(parent), spares_(spares), view_(view) {
  setObjectName(QStringLiteral("Suggestions"));
  // The file's titles and authors, one under another, never widen their
  // side of the desk: the page beside it would be drawn anew at each scan.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(new QLabel(QCoreApplication::translate("TDesk", "From the file:"), this));
  hide();
  connect(view_, &TPageView::Pointed, this, [this](const QPoint& at) { Highlight(LineAt(at)); });
  view_->SetKeyHandler([this](const QKeyEvent& key) { return LineKey(key); });
  Recreate();
}

void TPageFacts::SetScan(const std::string& path) {
  path_ = path;
  scan_.reset();
  asked_.reset();
  ForgetLines();
  ClearSuggestions();
  Recreate();
}

// Disconnects the old client before letting it go, so that a late answer about the former scan
// cannot reach Told. The constructor calls this too, as Ask and ProcessId use the client without
// checking for null.
void TPageFacts::Recreate() {
  if (client_ != nullptr) {
    client_->disconnect(this);
    client_->deleteLater();
  }
  client_ = spares_->Take(TPageClient::TWork::ReadInfo, this);
  connect(client_, &TPageClient::InfoRead, this, &TPageFacts::Told);
  // The page told of last is left alone, so a page that failed may be asked for again.
  connect(client_, &TPageClient::Failed, this, [this] { asked_.reset(); });
}

void TPageFacts::Ask(int page) {
  // Noted before any early return, as Told compares against it. With page 2 told of and page 3
  // asked for, going back to 2 sends nothing, yet the answer for 3 must then be dropped.
  inView_ = page;
  if (path_.empty() || page == of_ || page == asked_) {
    return;
  }
  if (!scan_) {
    auto opened = OpenForPageProgram(path_, 1);
    if (std::holds_alternative<TPageProblem>(opened)) {
      return;
    }
    scan_ = std::get<TOpenScan>(std::move(opened));
  }
  asked_ = page;
  client_->Ask(*scan_, page, 1);
}

void TPageFacts::Told(const TPageInfo& info) {
  const std::optional<int> asked = std::exchange(asked_, std::nullopt);
  // The facts of a page no longer in view give way to its own.
  if (asked != inView_) {
    Ask(inView_);
    return;
  }
  of_ = asked;
  lines_ = info.lines;
  Highlight(std::nullopt);
  ShowSuggestions(info);
}

void TPageFacts::PageRedrawn() {
  Highlight(highlighted_);
}

void TPageFacts::ForgetLines() {
  lines_.clear();
  Highlight(std::nullopt);
  // Without this, Ask would take the page for told already and its lines would not come back.
  of_.reset();
}

void TPageFacts::ClearSuggestions() {
  ShowSuggestions({});
}

void TPageFacts::ShowSuggestions(const TPageInfo& info) {
  // Deleting a button also takes it out of the layout, so the new ones are inserted from index 1,
  // just below the heading at 0.
  qDeleteAll(findChildren<QPushButton*>());
  auto* column = static_cast<QVBoxLayout*>(layout());
  int at = 1;
  for (const auto& [label, facts] :
       {std::pair{QCoreApplication::translate("TDesk", "Title: %1"), &info.titles},
        std::pair{QCoreApplication::translate("TDesk", "Author: %1"), &info.authors}}) {
    for (const std::string& fact : *facts) {
      const QString text = QString::fromStdString(fact);
      auto* button = new QPushButton(this);
      button->setObjectName(QStringLiteral("Suggestion"));
      button->setText(label.arg(
          button->fontMetrics().elidedText(OnOneLine(text), Qt::ElideRight, kWidestSuggestion)));
      // The button may show the text cut short and on one line; the tool tip and TextTaken carry
      // it whole.
      button->setToolTip(text);
      button->setAutoDefault(false);
      connect(button, &QPushButton::clicked, this, [this, text] { emit TextTaken(text); });
      column->insertWidget(at++, button, 0, Qt::AlignLeft);
    }
  }
  setVisible(at > 1);
}

// The line's box in pixels of the page as now drawn, grown by 2 on each side. The index must be
// below the count of lines, as it is not checked here.
QRect TPageFacts::LineRect(std::size_t line) const {
  return PixelsOfArea(lines_[line].box, view_->PageSize()).adjusted(-2, -2, 2, 2);
}

void TPageFacts::Highlight(std::optional<std::size_t> line) {
  // An index past the lines, or a page with no size yet, clears the highlight, so the index stored
  // is one that LineRect can use.
  if (line && (*line >= lines_.size() || view_->PageSize().isEmpty())) {
    line.reset();
  }
  highlighted_ = line;
  view_->ShowLineBand(line ? std::optional<QRect>(LineRect(*line)) : std::nullopt);
}

std::optional<std::size_t> TPageFacts::LineAt(const QPoint& at) const {
  if (view_->PageSize().isEmpty()) {
    return std::nullopt;
  }
  // Where grown boxes overlap, the first line in order wins.
  for (std::size_t line = 0; line < lines_.size(); ++line) {
    if (LineRect(line).contains(at)) {
      return line;
    }
  }
  return std::nullopt;
}

bool TPageFacts::LineKey(const QKeyEvent& key) {
  // The keypad's own modifier is let through, as its Enter and arrows carry it. Returning early on
  // no lines also keeps the subtraction below from wrapping round.
  if (lines_.empty() ||
      (key.modifiers() != Qt::NoModifier && key.modifiers() != Qt::KeypadModifier)) {
    return false;
  }
  const std::size_t last = lines_.size() - 1;
  switch (key.key()) {
    case Qt::Key_Down:
      // The ends do not wrap. With three lines, Down goes from none to 0 and stays at 2, while Up
      // goes from none to 2 and stays at 0.
      Highlight(highlighted_ ? std::min(*highlighted_ + 1, last) : 0);
      return true;
    case Qt::Key_Up:
      Highlight(highlighted_ && *highlighted_ > 0 ? *highlighted_ - 1 : highlighted_ ? 0 : last);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!highlighted_) {
        return false;
      }
      emit LineTaken(QString::fromStdString(lines_[*highlighted_].text));
      return true;
    default:
      break;
  }
  return false;
}
