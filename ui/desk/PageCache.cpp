/*
 * Keeps a running total of image bytes, and stamps an entry from a rising counter when it is kept
 * or found, so the smallest stamp marks the oldest use.
 */
#include "PageCache.h"

#include <algorithm>

void TPageCache::Keep(const TPageKey& key, const QImage& page, int pages) {
  if (const auto kept = pages_.find(key); kept != pages_.end()) {
    bytes_ -= kept->second.page.image.sizeInBytes();
    pages_.erase(kept);
  }
  if (page.sizeInBytes() > kMostBytes) {
    return;
  }
  // With 60 MiB kept, a page of 10 MiB drops pages until at most 54 MiB are left. The page alone
  // fits, so the map cannot be empty here.
  while (bytes_ + page.sizeInBytes() > kMostBytes) {
    const auto oldest = std::min_element(
        pages_.begin(), pages_.end(),
        [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
    bytes_ -= oldest->second.page.image.sizeInBytes();
    pages_.erase(oldest);
  }
  pages_[key] = {{page, pages}, ++uses_};
  bytes_ += page.sizeInBytes();
}

std::optional<TCachedPage> TPageCache::Find(const TPageKey& key) {
  const auto kept = pages_.find(key);
  if (kept == pages_.end()) {
    return std::nullopt;
  }
  kept->second.used = ++uses_;
  return kept->second.page;
}
