#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PageMessages.h"
#include "ScanDocument.h"
#include "TextRecogniser.h"
#include "UniqueFd.h"

// The answer to one request: the reply and the memory that goes with it,
// or `sent` when whatever answered has written to the window itself.
struct TPageAnswer {
  TPageReply reply;
  TUniqueFd memory;
  bool sent = false;
};

// The answer to `request` that carries `drawn`: the page, or why there is
// none.
TPageAnswer AnswerWithPage(const TPageRequest& request, const TDrawnPage& drawn);

// Answers requests from the scans that come with them: draws each page and
// gives the pixels or the reason, reads the text of an area (recognised
// with the data of the languages asked for, in `ocrFolder`, where the area
// holds no word of the page's own text), tells a page's facts, or reads
// the lines of a book's first and last pages. The last
// scan read is kept for the next request of the same document. `keepGoing`
// says, while it works, whether the answer is still wanted.
class TPageAnswerer {
 public:
  explicit TPageAnswerer(const std::string& ocrFolder);

  // `files` are the page files the request names, in its order.
  TPageAnswer Answer(const TPageRequest& request, TUniqueFd scan, std::vector<TUniqueFd> files,
                     const TKeepDrawing& keepGoing);

 private:
  TPageAnswer AnswerFrom(const TPageRequest& request, const TKeepDrawing& keepGoing);
  // The lines of the book's pages `request` asks for, and the scan's look.
  TPageAnswer ReadBook(const TBookRequest& request, const TKeepDrawing& keepGoing);

  std::uint64_t document_ = 0;
  std::unique_ptr<TScanDocument> scan_;
  TTextRecogniser recogniser_;
};

// What answers a request that came with `scan` and the page files it
// names, while `keepGoing`.
using TAnswerRequest =
    std::function<TPageAnswer(const TPageRequest& request, TUniqueFd scan,
                              std::vector<TUniqueFd> files, const TKeepDrawing& keepGoing)>;

// Answers the window's requests on `socket` (see PageMessages.h) with
// `answer`, one after another, until the window closes its end. A request
// that comes while another is answered makes it no longer wanted. Returns
// the process's exit status: 0 when the window closed its end, 2 when it
// sent something that is not a request.
int ServePages(int socket, const TAnswerRequest& answer);
