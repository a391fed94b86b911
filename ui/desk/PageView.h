#pragma once

#include <QImage>
#include <QScrollArea>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QRubberBand;

// The page in view on the desk, or a message in its place, in a view that
// scrolls. A drag with the mouse over the page, or a double click on it,
// marks an area of it; the band of a line of the page, and outlines of the
// lines a field was read from, are drawn over it when asked. The room of the vertical scroll bar is
// always kept: a page fitted to the width then never changes the width it is fitted to by needing a
// scroll bar, or by no longer needing one.
class TPageView : public QScrollArea {
  Q_OBJECT

 public:
  explicit TPageView(QWidget* parent = nullptr);

  void ShowPage(const QImage& page);
  void ShowMessage(const QString& message);
  void Clear();
  // The message shown in place of the page; empty while a page is shown.
  QString Message() const;
  // The size of the page in view; empty while none is.
  QSize PageSize() const;
  // The room a page has in the view.
  QSize Room() const { return viewport()->size(); }
  // Draws the band of a line over `line`, in pixels of the page in view,
  // and scrolls it into view; none when nothing is given.
  void ShowLineBand(const std::optional<QRect>& line);
  // Outlines each of `lines`, in pixels of the page in view, in place of
  // those outlined before, and scrolls the first into view.
  void ShowOutlines(const std::vector<QRect>& lines);
  // What a key pressed with the focus on the page does first: whether it
  // took the key.
  void SetKeyHandler(std::function<bool(const QKeyEvent&)> handler) {
    keyHandler_ = std::move(handler);
  }

 signals:
  // An area of the page in view marked, in its pixels, within it.
  void AreaMarked(const QRect& area);
  // The pointer moved over the page with no button down, to `at`.
  void Pointed(const QPoint& at);
  // The room a page has changed.
  void Resized();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool Mark(const QMouseEvent& mouse);
  void Marked(const QRect& marked);

  QLabel* page_;
  QRubberBand* band_;
  QRubberBand* lineBand_;
  std::vector<QRubberBand*> outlines_;
  QPoint bandStart_;
  std::function<bool(const QKeyEvent&)> keyHandler_;
};
