#pragma once

#include <cstdint>
#include <optional>

#include "PageServer.h"

// The requests the tests make of the page program, built only into its
// testing build. A scan whose first line is "QUILLORY-TEST <request>" asks
// the page program to do what a hostile scan would make a decoder do:
//   open-file  open /etc/passwd for reading
//   connect    connect to 127.0.0.1
//   run        start /bin/true
//   abort      crash
//   hang       never finish the page
//   garbage    answer with bytes that are no reply, before the reply
//   unsealed   answer with a page whose memory is not sealed, and nothing else
// Whatever the sandbox lets it do is answered with a drawn page, one pixel
// wide, which the tests take for a sandbox that failed; what it refuses with
// an error is answered as Refused; what it stops ends the process. Nothing
// for a scan that asks none of them: it is answered as any other. `socket`
// is the window's.
std::optional<TPageAnswer> TestAnswer(const TPageRequest& request, int scan, int socket);
