#pragma once

#include <QImage>
#include <QSize>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "PageCache.h"

// What the desk wants of its pages, as plain state: the page asked for to be
// shown, the page in view, the pages drawn ahead (at most one a scan, as a
// scan's page program draws one page at a time) and those that could not be
// drawn; it keeps the pages drawn, with each page's size and each scan's
// count of pages as far as told. It asks for nothing itself: it says what
// to ask for and what to show.
class TPagePlan {
 public:
  // What to do for the page wanted in view.
  enum class TStep {
    Nothing,  // it is in view, asked for already, or being drawn ahead
    Show,     // it is kept: show `page`
    Ask,      // ask the scan's page program for it, in place of anything else
  };
  struct TWanted {
    TStep step = TStep::Nothing;
    TCachedPage page;
  };
  TWanted Want(const TPageKey& page);

  // Of the pages that may be wanted soon, in the order given, the first to
  // draw ahead now, if any: none while a page to be shown is being drawn,
  // none of a scan whose page program is at work, and none kept already or
  // that could not be drawn.
  std::optional<TPageKey> Ahead(const std::vector<TPageKey>& candidates);

  // The page that the page program of `file` was asked for, drawn, `pages`
  // the count of the scan's pages: the page now in view when it was the one
  // wanted there.
  std::optional<TPageKey> Drawn(const TFileId& file, const QImage& page, int pages);
  // The page that the page program of `file` was asked for could not be
  // drawn; `pages` is the count of the scan's pages, 0 when not told: the
  // page wanted in view, whose place now shows why, when it was that one.
  std::optional<TPageKey> NotDrawn(const TFileId& file, int pages);
  // The page program of `file` is gone: nothing it was asked for comes.
  void Dropped(const TFileId& file);
  // Nothing is in view any longer.
  void ClearView();

  bool Drawing() const { return asked_.has_value(); }
  bool DrawingAhead() const { return !ahead_.empty(); }
  std::optional<TPageKey> Shown() const { return shown_; }
  // The count of pages of `file` as far as told; 0 while unknown.
  int Pages(const TFileId& file) const;
  // The size of page `page` of `file` as first drawn, so that a width
  // reckoned from it never moves with the rounding of later drawings; where
  // it has not been, that of the page of the scan drawn last, or else of any
  // scan, the
  // pages of a book, and the books of a batch, being mostly of one shape;
  // nothing while no page has been drawn.
  std::optional<QSize> SizeOf(const TFileId& file, int page) const;
  const TPageCache& Cache() const { return cache_; }

 private:
  void Keep(const TPageKey& key, const QImage& page, int pages);
  void Count(const TFileId& file, int pages);

  TPageCache cache_;
  std::optional<TPageKey> asked_;
  std::optional<TPageKey> shown_;
  std::map<TFileId, TPageKey> ahead_;
  std::set<TPageKey> notDrawable_;
  std::map<TFileId, int> pages_;
  std::map<std::pair<TFileId, int>, QSize> sizes_;
  std::map<TFileId, QSize> lastSizes_;
  std::optional<QSize> lastSize_;
};
