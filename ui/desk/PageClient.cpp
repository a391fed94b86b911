#include "PageClient.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <thread>

#include "PacketChannel.h"
#include "PageImage.h"
#include "ReadOnlyScan.h"

extern char** environ;

namespace {

// The descriptor the page program finds its socket on.
constexpr int kPageSocket = 3;

// What the end of a page program says about the page it was drawing.
TPageProblem ProblemOfEnd(const siginfo_t& end) {
  if (end.si_code == CLD_EXITED) {
    return {TPageProblemKind::Ended, end.si_status, 0};
  }
  switch (end.si_status) {
    case SIGSYS:
      return {TPageProblemKind::SandboxStopped, 0, 0};
    case SIGKILL:
      return {TPageProblemKind::Killed, 0, 0};
    case SIGXCPU:
      return {TPageProblemKind::OutOfTime, 0, 0};
    default:
      break;
  }
  return {TPageProblemKind::Crashed, end.si_status, 0};
}

TPageProblem ProblemOfReply(const TFailedReply& reply) {
  switch (reply.reason) {
    case TPageFailure::Encrypted:
      return {TPageProblemKind::Encrypted, 0, 0};
    case TPageFailure::TooLarge:
      return {TPageProblemKind::TooLarge, reply.fullWidth, reply.fullHeight};
    case TPageFailure::GivenUp:
      return {TPageProblemKind::GivenUp, 0, 0};
    case TPageFailure::NotAScan:
      return {TPageProblemKind::NotAScan, 0, 0};
    case TPageFailure::Refused:
      return {TPageProblemKind::Refused, 0, 0};
    case TPageFailure::NoTextLayer:
      return {TPageProblemKind::NoTextLayer, 0, 0};
    case TPageFailure::NeedsFiles:
    case TPageFailure::NotReadable:
    case TPageFailure::None:
      break;
  }
  return {TPageProblemKind::NotReadable, 0, 0};
}

// Runs `program` with `socket` as its descriptor 3, nothing to read on its
// standard input nor to write on its standard output, and no other
// descriptor of the window's but its standard error. The process, or the
// system's error number.
pid_t Spawn(const QByteArray& program, int socket, int& error) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, socket, kPageSocket);
  posix_spawn_file_actions_addclosefrom_np(&actions, kPageSocket + 1);
  QByteArray name = program;
  char* const argv[] = {name.data(), nullptr};
  pid_t pid = 0;
  error = posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

}  // namespace

// A page program that runs: its process, the descriptor that tells when it
// ends, and the socket to it, each watched.
struct TPageClient::TProcess {
  pid_t pid = -1;
  TUniqueFd ended;
  TUniqueFd socket;
  QSocketNotifier* endedWatch = nullptr;
  QSocketNotifier* socketWatch = nullptr;

  // Ends the process at once and never waits for it: a process the kill
  // has not yet ended is reaped on a thread of its own.
  ~TProcess() {
    for (QSocketNotifier* watch : {endedWatch, socketWatch}) {
      if (watch != nullptr) {
        watch->setEnabled(false);
        watch->deleteLater();
      }
    }
    if (pid <= 0) {
      return;
    }
    kill(pid, SIGKILL);
    if (waitpid(pid, nullptr, WNOHANG) == 0) {
      std::thread([child = pid] { waitpid(child, nullptr, 0); }).detach();
    }
  }
};

TPageClient::TPageClient(QString program, TWork work, QObject* parent)
    : QObject(parent), program_(std::move(program)), work_(work), deadline_(new QTimer(this)) {
  deadline_->setSingleShot(true);
  connect(deadline_, &QTimer::timeout, this, [this] {
    Stop(TPageProblem{TPageProblemKind::TimedOut, static_cast<long>(MostTime().count()), 0});
  });
}

TPageClient::~TPageClient() = default;

std::optional<pid_t> TPageClient::ProcessId() const {
  return process_ ? std::optional<pid_t>(process_->pid) : std::nullopt;
}

void TPageClient::Ask(const TOpenScan& scan, int page, int width, const TPageArea& area,
                      const std::string& languages) {
  latest_ = TAsked{scan, page, width, area, languages, ++serial_};
  if (!process_ && !Start()) {
    return;
  }
  SendWhatWaits();
  UpdateDeadline();
}

void TPageClient::Forget() {
  latest_.reset();
  if (!sent_.empty()) {
    process_.reset();
    sent_.clear();
  }
  UpdateDeadline();
}

bool TPageClient::Start() {
  if (process_) {
    return true;
  }
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
    Fail({TPageProblemKind::CannotStart, errno, 0});
    return false;
  }
  TUniqueFd mine(pair[0]);
  // The page program's end, above the descriptor it becomes, so that
  // placing it there always clears its close-on-exec.
  TUniqueFd theirs(fcntl(pair[1], F_DUPFD_CLOEXEC, kPageSocket + 1));
  close(pair[1]);
  int error = 0;
  const pid_t pid = theirs.Valid() ? Spawn(QFile::encodeName(program_), theirs.Get(), error) : -1;
  if (pid < 0) {
    Fail({TPageProblemKind::CannotStart, error, 0});
    return false;
  }
  auto process = std::make_unique<TProcess>();
  process->pid = pid;
  process->ended.Reset(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
  process->socket = std::move(mine);
  if (!process->ended.Valid() || fcntl(process->socket.Get(), F_SETFL,
                                       O_NONBLOCK | fcntl(process->socket.Get(), F_GETFL)) != 0) {
    Fail({TPageProblemKind::CannotStart, errno, 0});
    return false;
  }
  process->endedWatch = new QSocketNotifier(process->ended.Get(), QSocketNotifier::Read, this);
  process->socketWatch = new QSocketNotifier(process->socket.Get(), QSocketNotifier::Read, this);
  connect(process->endedWatch, &QSocketNotifier::activated, this, [this] { ProcessEnded(); });
  connect(process->socketWatch, &QSocketNotifier::activated, this, [this] { ReadReplies(); });
  process_ = std::move(process);
  sent_.clear();
  return true;
}

void TPageClient::SendWhatWaits() {
  // One page drawn and one waiting at the most: a later page asked for in
  // the meantime replaces the one waiting, never adds to it.
  if (!process_ || !latest_ || sent_.size() >= 2 ||
      (!sent_.empty() && sent_.back() == latest_->serial)) {
    return;
  }
  if (Send(*latest_)) {
    return;
  }
  // A page program that takes no request has ended, or is ending: a fresh
  // one is asked, once.
  process_.reset();
  sent_.clear();
  if (Start() && !Send(*latest_)) {
    process_.reset();
    sent_.clear();
    Fail({TPageProblemKind::NotUnderstood, 0, 0});
  }
}

bool TPageClient::Send(const TAsked& asked) {
  TRequestHead head{static_cast<std::uint32_t>(asked.scan.kind), asked.serial, asked.scan.document,
                    asked.page};
  std::vector<int> fds{asked.scan.file->Get()};
  for (const auto& [name, file] : asked.files) {
    head.files.push_back(name);
    fds.push_back(file->Get());
  }
  TPageRequest request = TFactsRequest{head};
  if (work_ == TWork::Draw) {
    request = TDrawRequest{head, asked.width};
  } else if (work_ == TWork::ReadText) {
    request = TTextRequest{head, asked.area, asked.languages};
  } else if (work_ == TWork::ReadBook) {
    request = TBookRequest{head, kBookFirstPages, kBookLastPages, asked.languages};
  }
  if (SendPacket(process_->socket.Get(), EncodePageRequest(request), fds) != 0) {
    return false;
  }
  const auto now = std::chrono::steady_clock::now();
  if (sent_.empty()) {
    frontSince_ = now;
  }
  lastSentAt_ = now;
  sent_.push_back(asked.serial);
  return true;
}

void TPageClient::ReadReplies() {
  while (process_) {
    TPacket packet;
    switch (ReceivePacket(process_->socket.Get(), kPageReplySize, packet)) {
      case TReceive::Nothing:
        return;
      case TReceive::Closed:
      case TReceive::Failed:
        // The page program is ending; its end is read from its process.
        process_->socketWatch->setEnabled(false);
        return;
      case TReceive::Packet:
        break;
    }
    const std::optional<TPageReply> reply = DecodePageReply(packet.bytes);
    if (packet.malformed || !reply) {
      Stop(TPageProblem{TPageProblemKind::NotUnderstood, 0, 0});
      return;
    }
    Reply(*reply, std::move(packet.fd));
  }
}

void TPageClient::Reply(const TPageReply& reply, TUniqueFd memory) {
  const auto* failed = std::get_if<TFailedReply>(&reply);
  const bool answers = work_ == TWork::Draw       ? std::holds_alternative<TDrawnReply>(reply)
                       : work_ == TWork::ReadText ? std::holds_alternative<TTextReply>(reply)
                       : work_ == TWork::ReadBook ? std::holds_alternative<TBookReply>(reply)
                                                  : std::holds_alternative<TFactsReply>(reply);
  const TReplyHead& head = HeadOf(reply);
  const bool asksFiles = std::holds_alternative<TFilesReply>(reply);
  if (sent_.empty() || head.serial != sent_.front() ||
      (failed == nullptr && !answers && !asksFiles) || (failed != nullptr && memory.Valid())) {
    Stop(TPageProblem{TPageProblemKind::NotUnderstood, 0, 0});
    return;
  }
  sent_.pop_front();
  frontSince_ = std::chrono::steady_clock::now();
  if (latest_ && head.serial == latest_->serial) {
    const auto* files = std::get_if<TFilesReply>(&reply);
    if (failed != nullptr) {
      Fail(ProblemOfReply(*failed), head.pages);
    } else if (files != nullptr) {
      if (!OpenPageFiles(*files, memory.Get())) {
        return;
      }
    } else if (!Deliver(reply, memory.Get())) {
      Fail({TPageProblemKind::NotUnderstood, 0, 0}, head.pages);
      Stop(std::nullopt);
      return;
    }
  }
  SendWhatWaits();
  UpdateDeadline();
}

bool TPageClient::OpenPageFiles(const TFilesReply& reply, int memory) {
  // Each asking brings other files, or the page program is not asking
  // for what its pages need.
  constexpr int kMostAskings = 64;
  const std::optional<std::string> text = PageTextOf(reply.bytes, memory);
  std::optional<std::vector<std::string>> names =
      text ? PageFileNames(*text) : std::optional<std::vector<std::string>>();
  if (latest_->scan.kind != TScanKind::DjVu || !names || names->empty() ||
      names->size() > kMostPageFiles || ++latest_->filesAsked > kMostAskings) {
    Fail({TPageProblemKind::NotUnderstood, 0, 0}, reply.head.pages);
    Stop(std::nullopt);
    return false;
  }
  latest_->files.clear();
  for (const std::string& name : *names) {
    std::variant<TUniqueFd, TPageProblem> opened =
        latest_->scan.folder ? OpenPageFile(latest_->scan.folder->Get(), name)
                             : TPageProblem{TPageProblemKind::PageFileMissing, ENOENT, 0, name};
    if (auto* problem = std::get_if<TPageProblem>(&opened)) {
      Fail(*problem, reply.head.pages);
      SendWhatWaits();
      UpdateDeadline();
      return false;
    }
    latest_->files.emplace_back(
        name, std::make_shared<const TUniqueFd>(std::get<TUniqueFd>(std::move(opened))));
  }
  // Asked again as a request of its own, with the files.
  latest_->serial = ++serial_;
  return true;
}

bool TPageClient::Deliver(const TPageReply& reply, int memory) {
  const int pages = HeadOf(reply).pages;
  if (const auto* facts = std::get_if<TFactsReply>(&reply)) {
    const std::optional<std::string> text = PageTextOf(facts->bytes, memory);
    const std::optional<TPageInfo> info = text ? ReadPageInfo(*text) : std::nullopt;
    if (!info) {
      return false;
    }
    latest_.reset();
    emit InfoRead(*info, pages);
    return true;
  }
  if (const auto* book = std::get_if<TBookReply>(&reply)) {
    const std::optional<std::string> text = PageTextOf(book->bytes, memory);
    const std::optional<TBookPages> read = text ? ReadBookPages(*text) : std::nullopt;
    if (!read) {
      return false;
    }
    latest_.reset();
    emit BookRead(*read, pages);
    return true;
  }
  if (const auto* read = std::get_if<TTextReply>(&reply)) {
    const std::optional<std::string> text = PageTextOf(read->bytes, memory);
    if (!text) {
      return false;
    }
    latest_.reset();
    emit TextRead(QString::fromStdString(*text), pages, read->source == TTextSource::Recognised);
    return true;
  }
  const QImage page = PageImageOf(std::get<TDrawnReply>(reply), memory);
  if (page.isNull()) {
    return false;
  }
  latest_.reset();
  emit Drawn(page, pages);
  return true;
}

void TPageClient::ProcessEnded() {
  if (!process_) {
    return;
  }
  // What it answered before it ended counts.
  ReadReplies();
  if (!process_) {
    return;
  }
  siginfo_t end{};
  if (waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(process_->ended.Get()), &end,
             WEXITED | WNOHANG) != 0 ||
      end.si_pid == 0) {
    return;
  }
  process_->pid = -1;
  const bool idle = !latest_ && sent_.empty();
  Stop(ProblemOfEnd(end));
  if (idle) {
    emit Ended();
  }
}

void TPageClient::Stop(std::optional<TPageProblem> problem) {
  const bool latestDrawn = latest_ && !sent_.empty() && sent_.front() == latest_->serial;
  process_.reset();
  sent_.clear();
  if (latestDrawn) {
    Fail(problem.value_or(TPageProblem{TPageProblemKind::NotUnderstood, 0, 0}));
  } else if (latest_ && Start()) {
    // The page program ended over a page no longer wanted: a fresh one
    // draws the latest.
    SendWhatWaits();
  }
  UpdateDeadline();
}

void TPageClient::Fail(const TPageProblem& problem, int pages) {
  latest_.reset();
  emit Failed(problem, pages);
}

void TPageClient::UpdateDeadline() {
  if (!process_ || sent_.empty()) {
    deadline_->stop();
    return;
  }
  auto due = frontSince_ + MostTime();
  // A page drawn that a later one made moot has a second to give up.
  if (!latest_ || sent_.front() != latest_->serial) {
    due = std::min(due, std::max(frontSince_, lastSentAt_) + kMostGivingUpTime);
  }
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
  deadline_->start(std::max<std::chrono::milliseconds>(left, std::chrono::milliseconds(0)));
}

std::chrono::seconds TPageClient::MostTime() const {
  return work_ == TWork::ReadBook ? kMostBookReadingTime : kMostDrawingTime;
}
