/*
 * Runs a page program as a child process joined by a socket pair, and watches both the socket and
 * the child's life through Qt notifiers. Start spawns the child and connects the notifiers to the
 * caller's callbacks; End collects how the child ended and puts it as a page problem. The
 * destructor kills and reaps a child that End has not collected, the process id telling the two
 * cases apart.
 */
#include "PageProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <thread>
#include <utility>

extern char** environ;

namespace {

// The descriptor the page program finds its socket on.
constexpr int kPageSocket = 3;

// What the end of a page program says about the page it was drawing.
TPageProblem ProblemOfEnd(const siginfo_t& end) {
  // For a normal exit the status is the exit code; otherwise it is the signal's number, so a child
  // ended by SIGSEGV is told as Crashed with that number.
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

// Runs `program` with `socket` as its descriptor 3. The process, or the
// system's error number.
pid_t Spawn(const QByteArray& program, int socket, int& error) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, socket, kPageSocket);
  // Must come after the dup2: the socket handed in lies above descriptor 3 itself and would be
  // closed before it was copied.
  posix_spawn_file_actions_addclosefrom_np(&actions, kPageSocket + 1);
  QByteArray name = program;
  char* const argv[] = {name.data(), nullptr};
  pid_t pid = 0;
  error = posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

}  // namespace

std::variant<std::unique_ptr<TPageProcess>, TPageProblem> TPageProcess::Start(
    const QString& program, QObject* context, std::function<void()> readable,
    std::function<void()> ended) {
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
    return TPageProblem{TPageProblemKind::CannotStart, errno, 0};
  }
  TUniqueFd mine(pair[0]);
  // The page program's end, above the descriptor it becomes, so that
  // placing it there always clears its close-on-exec.
  TUniqueFd theirs(fcntl(pair[1], F_DUPFD_CLOEXEC, kPageSocket + 1));
  // Left open, this copy would hold the child's end of the socket open after the child is gone.
  close(pair[1]);
  int error = 0;
  const pid_t pid = theirs.Valid() ? Spawn(QFile::encodeName(program), theirs.Get(), error) : -1;
  if (pid < 0) {
    return TPageProblem{TPageProblemKind::CannotStart, error, 0};
  }
  // Owned from here on, so that a return on failure below runs the destructor, which kills and
  // reaps the child.
  std::unique_ptr<TPageProcess> process(new TPageProcess);
  process->pid_ = pid;
  // A pidfd turns readable when its process ends, which is what lets a socket notifier report it.
  process->ended_.Reset(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
  process->socket_ = std::move(mine);
  if (!process->ended_.Valid() || fcntl(process->socket_.Get(), F_SETFL,
                                        O_NONBLOCK | fcntl(process->socket_.Get(), F_GETFL)) != 0) {
    return TPageProblem{TPageProblemKind::CannotStart, errno, 0};
  }
  process->endedWatch_ = new QSocketNotifier(process->ended_.Get(), QSocketNotifier::Read, context);
  process->socketWatch_ =
      new QSocketNotifier(process->socket_.Get(), QSocketNotifier::Read, context);
  QObject::connect(process->endedWatch_, &QSocketNotifier::activated, context, std::move(ended));
  QObject::connect(process->socketWatch_, &QSocketNotifier::activated, context,
                   std::move(readable));
  return process;
}

TPageProcess::~TPageProcess() {
  for (QSocketNotifier* watch : {endedWatch_, socketWatch_}) {
    if (watch != nullptr) {
      // Disabled at once, so that neither fires on a descriptor about to go, but deleted later, as
      // this may run from within a notifier's own slot.
      watch->setEnabled(false);
      watch->deleteLater();
    }
  }
  if (pid_ <= 0) {
    return;
  }
  kill(pid_, SIGKILL);
  // A result of 0 means the killed child has not ended yet. A thread then waits for it, so that no
  // zombie is left and the caller does not block.
  if (waitpid(pid_, nullptr, WNOHANG) == 0) {
    std::thread([child = pid_] { waitpid(child, nullptr, 0); }).detach();
  }
}

void TPageProcess::StopReading() {
  socketWatch_->setEnabled(false);
}

std::optional<TPageProblem> TPageProcess::End() {
  siginfo_t end{};
  if (waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(ended_.Get()), &end,
             WEXITED | WNOHANG) != 0 ||
      end.si_pid == 0) {
    return std::nullopt;
  }
  // The child is reaped and the system may give its number to another process, so the destructor
  // must not signal it.
  pid_ = -1;
  return ProblemOfEnd(end);
}
