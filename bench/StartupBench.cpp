// Start-up time and peak memory of the program's window beside two separate
// minimal programs from the same Qt: a bare window with no controls, and the
// same window with one label, the floor for any window that shows text. Each
// round starts the three, in turn, as fresh processes; the time runs from the
// start of the process until its window has painted once, the memory is the
// process's peak resident size. Prints the medians and the program's ratios
// to each yardstick. The platform is offscreen unless QT_QPA_PLATFORM says
// otherwise (QT_QPA_PLATFORM=xcb with a DISPLAY measures under X).
//
// Usage: startup_bench [rounds]   (default 21)

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct TSample {
  double milliseconds;
  long peakKilobytes;
};

TSample RunOnce(const std::string& probe, const char* kind) {
  // The probe takes its kind as its only argument; the program's own probe
  // ignores it.
  int out[2];
  if (pipe(out) != 0) {
    throw std::runtime_error("cannot make a pipe");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  std::string program = probe;
  std::string argument = kind;
  char* const argv[] = {program.data(), argument.data(), nullptr};

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, probe.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (failed != 0) {
    close(out[0]);
    throw std::runtime_error("cannot start " + probe);
  }
  char byte = 0;
  const bool painted = read(out[0], &byte, 1) == 1;
  const auto end = std::chrono::steady_clock::now();
  close(out[0]);

  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!painted || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(std::string(kind) + " window did not paint and exit cleanly");
  }
  return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  const std::string self = argv[0];
  const std::string folder = self.substr(0, self.rfind('/') + 1);
  const std::string window = folder + "startup_probe";
  const std::string baseline = folder + "startup_baseline";
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt wants a private runtime folder and complains on every start without one.
  char runtimeDir[] = "/tmp/quillory-bench-XXXXXX";
  const bool ownRuntimeDir = std::getenv("XDG_RUNTIME_DIR") == nullptr && mkdtemp(runtimeDir);
  if (ownRuntimeDir) {
    setenv("XDG_RUNTIME_DIR", runtimeDir, 1);
  }

  struct TKind {
    const char* name;
    const std::string& program;
    const char* argument;
    std::vector<double> times;
    std::vector<long> memory;
  };
  TKind kinds[] = {{"bare Qt window", baseline, "bare", {}, {}},
                   {"Qt window, one label", baseline, "label", {}, {}},
                   {"Quillory window", window, "window", {}, {}}};
  int status = 0;
  try {
    for (TKind& kind : kinds) {
      RunOnce(kind.program, kind.argument);  // warms the file cache
    }
    for (int round = 0; round < rounds; ++round) {
      for (TKind& kind : kinds) {
        const TSample sample = RunOnce(kind.program, kind.argument);
        kind.times.push_back(sample.milliseconds);
        kind.memory.push_back(sample.peakKilobytes);
      }
    }
    std::printf("%d rounds on %s, medians\n", rounds, std::getenv("QT_QPA_PLATFORM"));
    std::printf("%-22s %12s %16s\n", "", "first paint", "peak memory");
    for (const TKind& kind : kinds) {
      std::printf("%-22s %9.1f ms %13ld KiB\n", kind.name, Median(kind.times), Median(kind.memory));
    }
    const TKind& program = kinds[2];
    for (const TKind* yardstick : {&kinds[0], &kinds[1]}) {
      const std::string ratio = std::string("ratio to ") + yardstick->name;
      std::printf("%-34s %.2fx %15.2fx\n", ratio.c_str(),
                  Median(program.times) / Median(yardstick->times),
                  static_cast<double>(Median(program.memory)) /
                      static_cast<double>(Median(yardstick->memory)));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup_bench: %s\n", error.what());
    status = 1;
  }
  if (ownRuntimeDir) {
    rmdir(runtimeDir);
  }
  return status;
}
