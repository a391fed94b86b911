// The whole quillory-name process on a generated catalogue of 100,000 rows
// (half English, half Russian books with transcriptions, every column
// filled): each round runs it as a fresh process with its output thrown
// away, and the medians of the wall time and the peak resident memory are
// printed with the rows per second.
//
// Usage: catalogue_bench QUILLORY_NAME [rounds] [rows]   (default 7, 100000)

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

// Times a whole program run, process start included, on one CSV file that it writes into a new
// temporary folder. The same file serves each round, so the rounds differ only in the run itself.
// A round spawns the program, waits for it and adds one time and one memory figure to two vectors,
// which are reduced to medians after the last round. A failed round ends the benchmark with status
// 1 and prints no figures, and the folder is removed on that path too.
extern char** environ;

namespace {

struct TSample {
  double seconds;
  long peakKilobytes;
};

void WriteCatalogue(const std::string& path, int rows) {
  std::ofstream file(path, std::ios::binary);
  file << "file,language,role,author1,author2,author3,transcription1,transcription2,and_others,"
          "title,year,pages,dpi,publisher,edition,topic,landscape,ocr,color,processed\n";
  // The values depend only on the row number, so equal row counts give equal files. Row 1, for
  // example, is Russian, with year 1901, 101 pages and edition 2.
  for (int i = 0; i < rows; ++i) {
    const int year = 1900 + i % 120;
    const int pages = 100 + i % 900;
    const int edition = 1 + i % 5;
    if (i % 2 == 0) {
      file << "scans/en-" << i << ".djvu,en,Author,Smith J. K.,Brown A.,Green C.,,,,"
           << "\"Theory of Widgets, volume " << i % 9 << "\"," << year << ',' << pages
           << ",600,Acme Press," << edition << ",Wdg,,x,,\n";
    } else {
      // The quoted title holds a line break, so this one record spans two lines of the file and
      // the reader has to honour CSV quoting.
      file << "scans/ru-" << i << ".djvu,ru,Editor,Иванов И. И.,Петров П. П.,,Ivanov I. I.,"
           << "Petrov P. P.,1,\"Теория чисел: задачи\nи упражнения, том " << i % 9 << "\"," << year
           << ',' << pages << ",300,Наука," << edition << ",MCat,1,x,x,x\n";
    }
  }
}

TSample RunOnce(const std::string& program, const std::string& catalogue) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // The argument array takes pointers to writable characters, so the const strings are copied
  // first.
  std::string name = program;
  std::string argument = catalogue;
  char* const argv[] = {name.data(), argument.data(), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  // A failure comes back as the return value. The path is used as given, without a search of PATH.
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    throw std::runtime_error("cannot start " + program);
  }
  int status = 0;
  rusage usage{};
  // Reaps this child and returns the usage of it alone, so one round's peak does not carry over
  // into the next.
  wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(program + " did not name every row");
  }
  return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  // An even count gives the upper of the two middle values: four values yield index 2, the third
  // smallest. The vector must not be empty, which the minimum of one round ensures.
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: catalogue_bench QUILLORY_NAME [rounds] [rows]\n");
    return 2;
  }
  const std::string program = argv[1];
  // Text that is not a number reads as 0 and is raised to 1.
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
  const int rows = argc > 3 ? std::max(1, std::atoi(argv[3])) : 100000;
  std::string folder = (std::filesystem::temp_directory_path() / "catalogue-bench-XXXXXX").string();
  // Replaces the six X's in place, so from here on the string names the folder that was made.
  if (mkdtemp(folder.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::string catalogue = folder + "/books.csv";
  WriteCatalogue(catalogue, rows);
  std::vector<double> seconds;
  std::vector<long> peaks;
  try {
    for (int round = 0; round < rounds; ++round) {
      const TSample sample = RunOnce(program, catalogue);
      seconds.push_back(sample.seconds);
      peaks.push_back(sample.peakKilobytes);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "catalogue_bench: %s\n", error.what());
    std::filesystem::remove_all(folder);
    return 1;
  }
  // The size has to be read before the folder is removed.
  const auto bytes = std::filesystem::file_size(catalogue);
  std::filesystem::remove_all(folder);
  const double median = Median(seconds);
  std::printf("%d rows, %ju bytes, %d rounds\n", rows, static_cast<std::uintmax_t>(bytes), rounds);
  std::printf("median time  %.3f s (fastest %.3f s, slowest %.3f s)\n", median,
              *std::min_element(seconds.begin(), seconds.end()),
              *std::max_element(seconds.begin(), seconds.end()));
  std::printf("rows per second  %.0f\n", rows / median);
  std::printf("median peak memory  %ld KiB\n", Median(peaks));
  return 0;
}
