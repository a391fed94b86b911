// quillory-page: draws the pages of scans for the Quillory window, in a
// process of its own and under a sandbox, so that no scan can harm the
// window or reach anything beyond itself.
//
//   quillory-page              answers the window's requests on descriptor 3,
//                              a SOCK_SEQPACKET socket (see PageMessages.h)
//   quillory-page --draw PAGE WIDTH
//                              draws page PAGE (from 1) of the scan on
//                              standard input WIDTH pixels wide, and writes
//                              it to standard output as a binary PPM
//
// Every descriptor but 0, 1, 2 and 3 is closed first, and the sandbox is
// entered before the first byte of a scan is read.

#include <linux/close_range.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "OcrData.h"
#include "PageServer.h"
#include "Preload.h"
#include "Sandbox.h"
#include "ScanFiles.h"

#ifdef QUILLORY_PAGE_TESTING
#include "TestRequests.h"
#endif

namespace {

constexpr int kSocket = 3;

int Usage() {
  std::fputs(
      "quillory-page draws pages for the Quillory window, which starts it.\n"
      "usage: quillory-page --draw PAGE WIDTH <SCAN >PAGE.ppm\n",
      stderr);
  return 2;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written <= 0) {
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool WritePpm(const QImage& page) {
  const QImage rgb = page.convertToFormat(QImage::Format_RGB888);
  const std::string header =
      "P6\n" + std::to_string(rgb.width()) + " " + std::to_string(rgb.height()) + "\n255\n";
  if (!WriteAll(STDOUT_FILENO, header.data(), header.size())) {
    return false;
  }
  const auto row = static_cast<std::size_t>(rgb.width()) * 3;
  for (int y = 0; y < rgb.height(); ++y) {
    if (!WriteAll(STDOUT_FILENO, reinterpret_cast<const char*>(rgb.constScanLine(y)), row)) {
      return false;
    }
  }
  return true;
}

int DrawOne(const char* pageText, const char* widthText) {
  const int page = std::atoi(pageText);
  const int width = std::atoi(widthText);
  if (page < 1 || width < 1 || width > kMostPageWidth) {
    return Usage();
  }
  TScanDocument scan(TUniqueFd(dup(STDIN_FILENO)), ScanKindOfOpenFile(STDIN_FILENO, ""));
  const TDrawnPage drawn = scan.Draw(page - 1, width);
  if (drawn.image.isNull()) {
    std::fprintf(stderr, "quillory-page: the page cannot be drawn (reason %u)\n",
                 static_cast<unsigned>(drawn.failure));
    return 1;
  }
  return WritePpm(drawn.image) ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  syscall(SYS_close_range, kSocket + 1, ~0U, 0);
  // The page program ends with the window that started it.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const bool drawOne = argc == 4 && std::strcmp(argv[1], "--draw") == 0;
  struct stat socketStatus {};
  if (!drawOne &&
      (argc != 1 || fstat(kSocket, &socketStatus) != 0 || !S_ISSOCK(socketStatus.st_mode))) {
    return Usage();
  }
  const std::string ocrFolder = OcrDataFolder(std::getenv("TESSDATA_PREFIX"));
  std::vector<std::string> readable = PreloadDecoders();
  readable.push_back(ocrFolder);
  if (const std::string error = EnterSandbox(readable); !error.empty()) {
    std::fprintf(stderr, "quillory-page: %s\n", error.c_str());
    return 3;
  }
  if (drawOne) {
    std::_Exit(DrawOne(argv[2], argv[3]));
  }
  TPageAnswerer pages(ocrFolder);
  TAnswerRequest answer = [&pages](const TPageRequest& request, TUniqueFd scan,
                                   std::vector<TUniqueFd> files, const TKeepDrawing& keepGoing) {
    return pages.Answer(request, std::move(scan), std::move(files), keepGoing);
  };
#ifdef QUILLORY_PAGE_TESTING
  // The testing build answers the tests' own requests first.
  answer = [shipped = answer](const TPageRequest& request, TUniqueFd scan,
                              std::vector<TUniqueFd> files, const TKeepDrawing& keepGoing) {
    if (std::optional<TPageAnswer> tested = TestAnswer(request, scan.Get(), kSocket)) {
      return std::move(*tested);
    }
    return shipped(request, std::move(scan), std::move(files), keepGoing);
  };
#endif
  const int status = ServePages(kSocket, answer);
  // Ends without running exit handlers, which the sandbox may not let run
  // (a leak checker's, in a sanitizer's build): nothing is left to write.
  std::_Exit(status);
}
