// quillory-name --rename --apply over a folder of scans, side by side with
// the plain loop of rename_baseline, which writes and syncs one journal line
// per rename. Each round makes two fresh folders of COUNT files and runs
// each program once as its own process, in turn; the medians of the wall
// times and their ratio are printed.
//
// Usage: rename_bench QUILLORY_NAME RENAME_BASELINE [count] [rounds]
//        (default 10000 files, 5 rounds)

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A folder of `count` scans and the catalogue that names each.
fs::path MakeFolder(const std::string& name, long count) {
  const fs::path folder = fs::temp_directory_path() / name;
  fs::remove_all(folder);
  fs::create_directories(folder / "scans");
  std::ofstream catalogue(folder / "books.csv", std::ios::binary);
  catalogue << "file,author1,title\n";
  for (long i = 0; i < count; ++i) {
    char number[24];
    std::snprintf(number, sizeof number, "%05ld", i);
    std::ofstream(folder / "scans" / (std::string(number) + ".djvu")) << "scan " << number;
    catalogue << "scans/" << number << ".djvu,Author A.,Volume " << number << "\n";
  }
  return folder;
}

double Run(std::vector<std::string> words, const fs::path& folder) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::perror("rename_bench");
    std::exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "rename_bench: %s failed\n", argv[0]);
    std::exit(1);
  }
  return seconds;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fputs("usage: rename_bench QUILLORY_NAME RENAME_BASELINE [count] [rounds]\n", stderr);
    return 2;
  }
  const std::string program = fs::absolute(argv[1]).string();
  const std::string baseline = fs::absolute(argv[2]).string();
  const long count = argc > 3 ? std::atol(argv[3]) : 10000;
  const int rounds = argc > 4 ? std::atoi(argv[4]) : 5;
  std::vector<double> ours;
  std::vector<double> plain;
  for (int round = 0; round < rounds; ++round) {
    const fs::path folder = MakeFolder("rename-bench-ours", count);
    ours.push_back(
        Run({program, "--rename", "--apply", "--journal", "j.journal", "books.csv"}, folder));
    const fs::path plainFolder = MakeFolder("rename-bench-plain", count);
    plain.push_back(Run({baseline, plainFolder.string(), std::to_string(count)}, plainFolder));
    std::printf("round %d: quillory-name %.3f s, plain loop %.3f s\n", round + 1, ours.back(),
                plain.back());
    std::fflush(stdout);
    fs::remove_all(folder);
    fs::remove_all(plainFolder);
  }
  std::printf("%ld renames, %d rounds, medians\n", count, rounds);
  std::printf("quillory-name --rename --apply  %8.3f s\n", Median(ours));
  std::printf("plain loop, one sync a rename   %8.3f s\n", Median(plain));
  std::printf("ratio                           %8.2fx\n", Median(ours) / Median(plain));
  return 0;
}
