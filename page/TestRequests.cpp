/*
 * Acts out, inside the page program, what the first line of a test's scan asks for. TestPage reads
 * that line and either tries the deed, turning its outcome into a drawn pixel or a Refused page,
 * or sends packets on the socket itself, or never returns. TestAnswer then wraps the page as an
 * ordinary answer, marks the request as answered already, or gives nothing, and the scan is then
 * read as any other.
 */
#include "TestRequests.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include "PacketChannel.h"

extern char** environ;

namespace {

TDrawnPage Allowed() {
  QImage pixel(1, 1, QImage::Format_RGB32);
  pixel.fill(Qt::red);
  return {pixel, 1, TPageFailure::None, 0, 0};
}

TDrawnPage Refused() {
  return {QImage(), 0, TPageFailure::Refused, 0, 0};
}

TDrawnPage OpenFile() {
  // Any user may ordinarily read this file, so a failure points to the sandbox and not to the
  // file's permissions.
  const int fd = open("/etc/passwd", O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return Refused();
  }
  close(fd);
  return Allowed();
}

TDrawnPage Connect() {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    return Refused();
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(9);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A refused connection counts as reached: nothing need listen on the port, and the refusal shows
  // that the attempt was let through. errno is read before close can change it.
  const bool reached =
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
      errno == ECONNREFUSED;
  close(fd);
  return reached ? Allowed() : Refused();
}

TDrawnPage Run() {
  char program[] = "/bin/true";
  char* const argv[] = {program, nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0) {
    return Refused();
  }
  int status = 0;
  waitpid(child, &status, 0);
  // The spawn can succeed and the program still not run, so its exit status decides; a child
  // killed by a signal counts as refused.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Allowed() : Refused();
}

// A reply that says a page was drawn, with memory that is not sealed: the
// window must not read it.
void SendUnsealed(int socket, std::uint64_t serial) {
  // Made without MFD_ALLOW_SEALING, so it cannot be sealed later either.
  TUniqueFd memory(memfd_create("unsealed", MFD_CLOEXEC));
  // One Rgb32 pixel in a stride of 4 fits the 4 bytes of memory, which leaves the lack of seals as
  // what the window has to notice.
  const TDrawnReply reply{{serial, 1}, 1, 1, 4, TPixelFormat::Rgb32};
  if (memory.Valid() && ftruncate(memory.Get(), 4) == 0) {
    SendPacket(socket, EncodePageReply(reply), memory.Get());
  }
}

// The page a test's scan asks for, or nothing; sets `answered` when it has
// answered the request numbered `serial` on `socket` itself.
std::optional<TDrawnPage> TestPage(int scan, int socket, std::uint64_t serial, bool& answered) {
  char head[40] = {};
  // Read at offset 0 without moving the descriptor's own offset, which other holders of it may
  // share.
  const ssize_t read = pread(scan, head, sizeof head - 1, 0);
  constexpr std::string_view kMark = "QUILLORY-TEST ";
  const std::string_view line(head, read > 0 ? static_cast<std::size_t>(read) : 0);
  if (line.substr(0, kMark.size()) != kMark) {
    return std::nullopt;
  }
  // The mark is 14 characters long, so "QUILLORY-TEST run" with its newline at 17 gives 17 - 14 =
  // 3 characters, "run". With no newline in the bytes read the count is huge, and substr cuts it
  // to what is left.
  const std::string_view request = line.substr(kMark.size(), line.find('\n') - kMark.size());
  if (request == "open-file") {
    return OpenFile();
  }
  if (request == "connect") {
    return Connect();
  }
  if (request == "run") {
    return Run();
  }
  if (request == "garbage") {
    const std::uint8_t bytes[] = {'n', 'o', 'i', 's', 'e'};
    SendPacket(socket, bytes);
    // `answered` stays false, so the proper reply still follows the noise.
    return std::nullopt;
  }
  if (request == "unsealed") {
    SendUnsealed(socket, serial);
    answered = true;
    return std::nullopt;
  }
  if (request == "abort") {
    std::abort();
  }
  if (request == "hang") {
    // Nothing in the loop asks whether to go on, so it ends just when the process is ended.
    for (;;) {
      std::this_thread::sleep_for(std::chrono::hours(1));
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<TPageAnswer> TestAnswer(const TPageRequest& request, int scan, int socket) {
  bool answered = false;
  const std::optional<TDrawnPage> page = TestPage(scan, socket, HeadOf(request).serial, answered);
  // Asked first, because the page is empty both when the reply has been sent and when no test was
  // asked for.
  if (answered) {
    return TPageAnswer{TFailedReply{}, {}, true};
  }
  if (page) {
    return AnswerWithPage(request, *page);
  }
  return std::nullopt;
}
