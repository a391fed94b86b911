#include "PagePlan.h"

TPagePlan::TWanted TPagePlan::Want(const TPageKey& page) {
  if (page == shown_ || page == asked_) {
    return {};
  }
  // A page of another scan still being drawn to be shown is kept when it
  // comes.
  if (asked_ && asked_->file != page.file) {
    ahead_.emplace(asked_->file, *asked_);
  }
  asked_.reset();
  if (std::optional<TCachedPage> kept = cache_.Find(page)) {
    shown_ = page;
    return {TStep::Show, std::move(*kept)};
  }
  asked_ = page;
  // The scan's page program draws the page wanted in place of one it was
  // drawing ahead, unless that is the page wanted, on its way already.
  if (const auto ahead = ahead_.find(page.file); ahead != ahead_.end()) {
    const bool coming = ahead->second == page;
    ahead_.erase(ahead);
    if (coming) {
      return {};
    }
  }
  return {TStep::Ask, {}};
}

std::optional<TPageKey> TPagePlan::Ahead(const std::vector<TPageKey>& candidates) {
  if (asked_) {
    return std::nullopt;
  }
  for (const TPageKey& key : candidates) {
    if (ahead_.contains(key.file) || cache_.Holds(key) || notDrawable_.contains(key)) {
      continue;
    }
    ahead_.emplace(key.file, key);
    return key;
  }
  return std::nullopt;
}

std::optional<TPageKey> TPagePlan::Drawn(const TFileId& file, const QImage& page, int pages) {
  if (asked_ && asked_->file == file) {
    Keep(*asked_, page, pages);
    shown_ = std::exchange(asked_, std::nullopt);
    return shown_;
  }
  if (const auto ahead = ahead_.find(file); ahead != ahead_.end()) {
    Keep(ahead->second, page, pages);
    ahead_.erase(ahead);
  }
  return std::nullopt;
}

std::optional<TPageKey> TPagePlan::NotDrawn(const TFileId& file, int pages) {
  Count(file, pages);
  if (asked_ && asked_->file == file) {
    shown_ = std::exchange(asked_, std::nullopt);
    return shown_;
  }
  if (const auto ahead = ahead_.find(file); ahead != ahead_.end()) {
    notDrawable_.insert(ahead->second);
    ahead_.erase(ahead);
  }
  return std::nullopt;
}

void TPagePlan::Dropped(const TFileId& file) {
  ahead_.erase(file);
  if (asked_ && asked_->file == file) {
    asked_.reset();
  }
}

void TPagePlan::ClearView() {
  asked_.reset();
  shown_.reset();
}

int TPagePlan::Pages(const TFileId& file) const {
  const auto counted = pages_.find(file);
  return counted != pages_.end() ? counted->second : 0;
}

std::optional<QSize> TPagePlan::SizeOf(const TFileId& file, int page) const {
  if (const auto size = sizes_.find({file, page}); size != sizes_.end()) {
    return size->second;
  }
  const auto last = lastSizes_.find(file);
  return last != lastSizes_.end() ? std::optional<QSize>(last->second) : lastSize_;
}

void TPagePlan::Keep(const TPageKey& key, const QImage& page, int pages) {
  cache_.Keep(key, page, pages);
  sizes_.emplace(std::pair{key.file, key.page}, page.size());
  lastSizes_[key.file] = page.size();
  lastSize_ = page.size();
  Count(key.file, pages);
}

void TPagePlan::Count(const TFileId& file, int pages) {
  // A page that failed before its scan's count was told leaves the count
  // as it was.
  if (pages > 0) {
    pages_[file] = pages;
  }
}
