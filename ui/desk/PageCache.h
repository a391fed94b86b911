#pragma once

#include <QImage>
#include <cstdint>
#include <map>
#include <optional>

#include "FileRename.h"

// A page of a scan as drawn for the desk: the file it is drawn from, by its
// identity, the page (from 0) and the width it is drawn at.
struct TPageKey {
  TFileId file;
  int page = 0;
  int width = 0;
  auto operator<=>(const TPageKey&) const = default;
};

// A page drawn, and the count of pages of its scan.
struct TCachedPage {
  QImage image;
  int pages = 0;
};

// The pages drawn for the desk, kept for when they are wanted again: at
// most kMostBytes of pixels, the page used longest ago let go first.
class TPageCache {
 public:
  static constexpr qsizetype kMostBytes = qsizetype{64} << 20;

  // Keeps `page` for `key`, in place of what was kept for it; a page larger
  // than the whole cache is not kept.
  void Keep(const TPageKey& key, const QImage& page, int pages);
  // The page kept for `key`, now the one used last; nothing when none is.
  std::optional<TCachedPage> Find(const TPageKey& key);
  bool Holds(const TPageKey& key) const { return pages_.contains(key); }
  qsizetype Bytes() const { return bytes_; }

 private:
  struct TEntry {
    TCachedPage page;
    std::uint64_t used = 0;
  };
  std::map<TPageKey, TEntry> pages_;
  qsizetype bytes_ = 0;
  std::uint64_t uses_ = 0;
};
