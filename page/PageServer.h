#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ScanDocument.h"

// A page drawn in place of the scan's own, for requests that the tests
// make of the page program: nothing when the scan is to be drawn as it is.
// It may write to the window's `socket` itself, and sets `answered` when it
// has answered the request numbered `serial` there.
using TTestRequest = std::function<std::optional<TDrawnPage>(int scan, int socket,
                                                             std::uint64_t serial, bool& answered)>;

// Answers the window's requests on `socket` (see PageMessages.h), one after
// another, until the window closes its end: draws each page from the scan
// that came with it and replies with the pixels or the reason, or reads the
// text of an area, recognised with the data of the languages asked for in
// `ocrFolder` where the page has no text of its own. A request
// that comes while a page is drawn gives that page up. The last scan read is
// kept for the next page of the same document. Returns the process's exit
// status: 0 when the window closed its end, 2 when it sent something that is
// not a request.
int ServePages(int socket, const std::string& ocrFolder, const TTestRequest& testRequest);
