#pragma once

#include <sys/types.h>

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "PageClient.h"
#include "PageInfo.h"

class TPageView;
class TSparePrograms;

// The facts of the page in view, told by a page program of its own for
// each scan: the lines of the page's layer of text, the one under the
// pointer highlighted, Down and Up going from line to line and Enter taking
// the one highlighted, with the focus on the page; and the titles and the
// authors of the file's own metadata, shown as buttons that take them.
class TPageFacts : public QWidget {
  Q_OBJECT

 public:
  // `spares` gives each scan its page program; `view` shows the page whose
  // lines are highlighted.
  TPageFacts(TSparePrograms* spares, TPageView* view, QWidget* parent = nullptr);

  // The scan whose facts are told from now on, by a fresh page program;
  // none when `path` is empty.
  void SetScan(const std::string& path);
  // Asks for the facts of page `page` of the scan, now in view.
  void Ask(int page);
  // Lays the highlight over the page in view again, drawn anew.
  void PageRedrawn();
  // Forgets the lines of a page no longer in view.
  void ForgetLines();
  // Shows no button of the file's titles and authors.
  void ClearSuggestions();

  const std::vector<TTextLine>& Lines() const { return lines_; }
  std::optional<std::size_t> Highlighted() const { return highlighted_; }
  // Whether the facts of the page in view are still to come.
  bool Reading() const { return asked_.has_value(); }
  // The page program that tells them, while one runs.
  std::optional<pid_t> ProcessId() const { return client_->ProcessId(); }

 signals:
  // A line of the layer taken with the keyboard.
  void LineTaken(const QString& text);
  // A title or an author of the file's own metadata clicked.
  void TextTaken(const QString& text);

 private:
  void Recreate();
  void Told(const TPageInfo& info);
  void ShowSuggestions(const TPageInfo& info);
  QRect LineRect(std::size_t line) const;
  void Highlight(std::optional<std::size_t> line);
  std::optional<std::size_t> LineAt(const QPoint& at) const;
  bool LineKey(const QKeyEvent& key);

  TSparePrograms* spares_;
  TPageView* view_;
  TPageClient* client_ = nullptr;
  std::string path_;
  std::optional<TOpenScan> scan_;
  // The page the facts are asked for, and the page they were told of.
  std::optional<int> asked_;
  std::optional<int> of_;
  int inView_ = 0;
  std::vector<TTextLine> lines_;
  std::optional<std::size_t> highlighted_;
};
