#pragma once

#include <sys/types.h>

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "PageProblem.h"
#include "UniqueFd.h"

class QObject;
class QSocketNotifier;

// A page program that runs: its process, the descriptor that tells when it
// ends (a pidfd), and the socket to it, each watched in the window's event
// loop. Destroying it ends the process at once and never waits for it: a
// process the kill has not yet ended is reaped on a thread of its own.
class TPageProcess {
 public:
  // Runs `program` with the socket to it as its descriptor 3, nothing to
  // read on its standard input nor to write on its standard output, and no
  // other descriptor of the window's but its standard error. `readable`
  // runs when the socket has something to read, `ended` when the process
  // may have ended, each in the event loop of `context`'s thread. Or why it
  // could not be started.
  static std::variant<std::unique_ptr<TPageProcess>, TPageProblem> Start(
      const QString& program, QObject* context, std::function<void()> readable,
      std::function<void()> ended);

  ~TPageProcess();
  TPageProcess(const TPageProcess&) = delete;
  TPageProcess& operator=(const TPageProcess&) = delete;

  pid_t Pid() const { return pid_; }
  // The socket to the page program, one message a packet, not blocking.
  int Socket() const { return socket_.Get(); }
  // Stops listening on the socket: the page program is ending, and its end
  // is read from its process.
  void StopReading();
  // Why the page program ended, once it has (it is then reaped); nothing
  // while it runs.
  std::optional<TPageProblem> End();

 private:
  TPageProcess() = default;

  pid_t pid_ = -1;
  TUniqueFd ended_;
  TUniqueFd socket_;
  QSocketNotifier* endedWatch_ = nullptr;
  QSocketNotifier* socketWatch_ = nullptr;
};
