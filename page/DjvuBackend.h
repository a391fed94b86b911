#pragma once

#include <libdjvu/ddjvuapi.h>
#include <libdjvu/miniexp.h>

#include <memory>

#include "ScanBackend.h"
#include "UniqueFd.h"

// Lets go of what the DjVu decoder made.
struct TDjvuRelease {
  void operator()(ddjvu_context_t* context) const { ddjvu_context_release(context); }
  void operator()(ddjvu_document_t* document) const { ddjvu_document_release(document); }
  void operator()(ddjvu_page_t* page) const { ddjvu_page_release(page); }
  void operator()(ddjvu_format_t* format) const { ddjvu_format_release(format); }
};

// A DjVu, read once and kept: its pages, their hidden text and the
// document's metadata.
class TDjvuBackend : public TScanBackend {
 public:
  explicit TDjvuBackend(TUniqueFd fd);

  TDrawnPage Draw(int page, const TWanted& wanted, const TKeepDrawing& keepDrawing) override;
  TPageText ReadText(int page, const TPageArea& area, const TKeepDrawing& keepDrawing) override;
  TPageFacts ReadFacts(int page, const TKeepDrawing& keepDrawing) override;

 private:
  // A page's text zones, which the caller releases, and its size, or why
  // they cannot be had.
  struct TDjvuText {
    miniexp_t text = miniexp_nil;
    ddjvu_pageinfo_t info{};
    int pages = 0;
    TPageFailure failure = TPageFailure::None;
  };
  TDjvuText PageText(int page, const TKeepDrawing& keepDrawing);
  bool Open(const TKeepDrawing& keepDrawing);
  template <typename Done>
  bool WaitFor(ddjvu_job_t* job, Done done, const TKeepDrawing& keepDrawing);

  TUniqueFd fd_;
  std::unique_ptr<ddjvu_context_t, TDjvuRelease> context_;
  std::unique_ptr<ddjvu_document_t, TDjvuRelease> djvu_;
};
