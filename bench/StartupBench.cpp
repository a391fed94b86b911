// Start-up time and peak memory of the program's window beside those of a
// bare Qt window from the same Qt. Each round starts both, in turn, as fresh
// processes on the offscreen platform; the time runs from the start of the
// process until its window has painted once, the memory is the process's
// peak resident size. Prints the medians and their ratios.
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
  const std::string probe = self.substr(0, self.rfind('/') + 1) + "startup_probe";
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt wants a private runtime folder and complains on every start without one.
  char runtimeDir[] = "/tmp/quillory-bench-XXXXXX";
  const bool ownRuntimeDir = std::getenv("XDG_RUNTIME_DIR") == nullptr && mkdtemp(runtimeDir);
  if (ownRuntimeDir) {
    setenv("XDG_RUNTIME_DIR", runtimeDir, 1);
  }

  int status = 0;
  try {
    RunOnce(probe, "bare");  // warms the file cache for both
    RunOnce(probe, "window");
    std::vector<double> bareTimes, windowTimes;
    std::vector<long> bareMemory, windowMemory;
    for (int round = 0; round < rounds; ++round) {
      const TSample bare = RunOnce(probe, "bare");
      const TSample window = RunOnce(probe, "window");
      bareTimes.push_back(bare.milliseconds);
      bareMemory.push_back(bare.peakKilobytes);
      windowTimes.push_back(window.milliseconds);
      windowMemory.push_back(window.peakKilobytes);
    }
    const double bareTime = Median(bareTimes);
    const double windowTime = Median(windowTimes);
    const long bareKb = Median(bareMemory);
    const long windowKb = Median(windowMemory);
    std::printf("%d rounds, medians\n", rounds);
    std::printf("%-22s %12s %16s\n", "", "first paint", "peak memory");
    std::printf("%-22s %9.1f ms %13ld KiB\n", "bare Qt window", bareTime, bareKb);
    std::printf("%-22s %9.1f ms %13ld KiB\n", "Quillory window", windowTime, windowKb);
    std::printf("%-22s %11.2fx %15.2fx\n", "ratio", windowTime / bareTime,
                static_cast<double>(windowKb) / static_cast<double>(bareKb));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup_bench: %s\n", error.what());
    status = 1;
  }
  if (ownRuntimeDir) {
    rmdir(runtimeDir);
  }
  return status;
}
