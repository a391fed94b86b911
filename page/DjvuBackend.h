#pragma once

#include <libdjvu/ddjvuapi.h>
#include <libdjvu/miniexp.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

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
// document's metadata. An indirect DjVu, an index with its pages in files
// beside it, gets them through TakePageFiles as its pages need them.
class TDjvuBackend : public TScanBackend {
 public:
  explicit TDjvuBackend(TUniqueFd fd);

  TDrawnPage Draw(int page, const TWanted& wanted, const TKeepDrawing& keepDrawing) override;
  TPageText ReadText(int page, const TPageArea& area, const TKeepDrawing& keepDrawing) override;
  TPageFacts ReadFacts(int page, const TKeepDrawing& keepDrawing) override;
  void TakePageFiles(TPageFiles files) override;
  std::vector<std::string> NeededFiles() const override;

 private:
  // A page's text zones, which the caller releases, and its size, or why
  // they cannot be had.
  struct TDjvuText {
    miniexp_t text = miniexp_nil;
    ddjvu_pageinfo_t info{};
    int pages = 0;
    TPageFailure failure = TPageFailure::None;
  };
  // How a wait for the decoder ended.
  enum class TWait { Done, GivenUp, NeedsFiles };

  TDjvuText PageText(int page, const TKeepDrawing& keepDrawing);
  TWait Open(const TKeepDrawing& keepDrawing);
  // Opens the document if it is not: None when it is open and sound, or
  // why not.
  TPageFailure Opened(const TKeepDrawing& keepDrawing);
  static TPageFailure FailureOf(TWait waited);
  template <typename Done>
  TWait WaitFor(ddjvu_job_t* job, Done done, const TKeepDrawing& keepDrawing);
  // Gives the decoder's stream `stream` the bytes of `file`, and ends it.
  void Feed(int stream, const TUniqueFd& file);

  TUniqueFd fd_;
  std::unique_ptr<ddjvu_context_t, TDjvuRelease> context_;
  std::unique_ptr<ddjvu_document_t, TDjvuRelease> djvu_;
  // Page files taken that the decoder has not asked for yet, and the
  // streams it asked for that no file has come for, by name.
  std::map<std::string, TUniqueFd> files_;
  std::map<std::string, int> waiting_;
  // Pages whose decoding waits for page files, by number.
  std::map<int, std::unique_ptr<ddjvu_page_t, TDjvuRelease>> waitingPages_;
};
