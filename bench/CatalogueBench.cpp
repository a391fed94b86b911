// The whole quillory-name process on a generated catalogue of 100,000 rows
// (half English, half Russian books with transcriptions, every column
// filled), each round side by side with awk printing one field of the same
// file, the floor for any program that reads it; then --check of a folder
// holding a file under each of the names, side by side with find listing the
// same folder with each file's size. Naming runs on all the CPUs the bench
// may use and on two of them. Every program runs as a fresh process
// with its output thrown away, and the medians of the wall time and of the
// peak resident memory are printed with the ratios.
//
// Usage: catalogue_bench QUILLORY_NAME [rounds] [rows]   (default 7, 100000)

#include <fcntl.h>
#include <sched.h>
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

// With `eachTitle`, every book has a title of its own, so that no two rows
// are one book.
void WriteCatalogue(const std::string& path, int rows, bool eachTitle) {
  std::ofstream file(path, std::ios::binary);
  file << "file,language,role,author1,author2,author3,transcription1,transcription2,and_others,"
          "title,year,pages,dpi,publisher,edition,topic,landscape,ocr,color,processed\n";
  for (int i = 0; i < rows; ++i) {
    const int year = 1900 + i % 120;
    const int pages = 100 + i % 900;
    const int edition = 1 + i % 5;
    const int volume = eachTitle ? i : i % 9;
    if (i % 2 == 0) {
      file << "scans/en-" << i << ".djvu,en,Author,Smith J. K.,Brown A.,Green C.,,,,"
           << "\"Theory of Widgets, volume " << volume << "\"," << year << ',' << pages
           << ",600,Acme Press," << edition << ",Wdg,,x,,\n";
    } else {
      file << "scans/ru-" << i << ".djvu,ru,Editor,Иванов И. И.,Петров П. П.,,Ivanov I. I.,"
           << "Petrov P. P.,1,\"Теория чисел: задачи\nи упражнения, том " << volume << "\"," << year
           << ',' << pages << ",300,Наука," << edition << ",MCat,1,x,x,x\n";
    }
  }
}

// Runs `arguments` as a fresh process with its standard output into
// `output` and its errors thrown away; it must exit with 0.
TSample RunOnce(std::vector<std::string> arguments, const std::string& output = "/dev/null") {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    throw std::runtime_error("cannot start " + arguments[0]);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::string command;
    for (const std::string& argument : arguments) {
      command += (command.empty() ? "" : " ") + argument;
    }
    throw std::runtime_error(command + " failed");
  }
  return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

// Runs what it is given with this process, and so what it starts, on the
// first two of the CPUs it may use: the size of the machines the project is
// built for, whatever the size of the one it runs on.
class TTwoCpus {
 public:
  TTwoCpus() {
    sched_getaffinity(0, sizeof all_, &all_);
    CPU_ZERO(&two_);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu) {
      if (CPU_ISSET(cpu, &all_)) {
        CPU_SET(cpu, &two_);
        ++taken;
      }
    }
  }
  int All() const { return CPU_COUNT(&all_); }

  template <typename Run>
  TSample operator()(Run run) const {
    sched_setaffinity(0, sizeof two_, &two_);
    try {
      const TSample sample = run();
      sched_setaffinity(0, sizeof all_, &all_);
      return sample;
    } catch (...) {
      sched_setaffinity(0, sizeof all_, &all_);
      throw;
    }
  }

 private:
  cpu_set_t all_{};
  cpu_set_t two_{};
};

// Makes an empty file in `folder` under each name quillory-name gives the
// catalogue's rows.
void MakeNamedFiles(const std::string& program, const std::string& catalogue,
                    const std::string& folder) {
  const std::string names = catalogue + ".names";
  RunOnce({program, catalogue}, names);
  std::ifstream lines(names);
  std::string line;
  while (std::getline(lines, line)) {
    const std::string name = line.substr(line.rfind('\t') + 1);
    std::ofstream(folder + "/" + name + ".djvu");
  }
  std::filesystem::remove(names);
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  // An even count gives the upper of the two middle values: four values yield index 2, the third
  // smallest. The vector must not be empty, which the minimum of one round ensures.
  return values[values.size() / 2];
}

struct TSeries {
  std::vector<double> seconds;
  std::vector<long> peaks;

  void Add(const TSample& sample) {
    seconds.push_back(sample.seconds);
    peaks.push_back(sample.peakKilobytes);
  }
};

void Print(const char* what, const TSeries& series) {
  std::printf(
      "%-34s median %.3f s (fastest %.3f s, slowest %.3f s), peak memory %ld KiB\n", what,
      Median(series.seconds), *std::min_element(series.seconds.begin(), series.seconds.end()),
      *std::max_element(series.seconds.begin(), series.seconds.end()), Median(series.peaks));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: catalogue_bench QUILLORY_NAME [rounds] [rows]\n");
    return 2;
  }
  const std::string program = argv[1];
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
  const int rows = argc > 3 ? std::max(1, std::atoi(argv[3])) : 100000;
  std::string folder = (std::filesystem::temp_directory_path() / "catalogue-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::string catalogue = folder + "/books.csv";
  const std::string collection = folder + "/collection";
  const TTwoCpus twoCpus;
  TSeries naming;
  TSeries namingOnTwo;
  TSeries awk;
  TSeries checking;
  TSeries find;
  try {
    WriteCatalogue(catalogue, rows, false);
    for (int round = 0; round < rounds; ++round) {
      naming.Add(RunOnce({program, catalogue}));
      namingOnTwo.Add(twoCpus([&] { return RunOnce({program, catalogue}); }));
      awk.Add(RunOnce({"awk", "-F,", "{print $10}", catalogue}));
    }
    std::filesystem::create_directory(collection);
    WriteCatalogue(folder + "/titles.csv", rows, true);
    MakeNamedFiles(program, folder + "/titles.csv", collection);
    for (int round = 0; round < rounds; ++round) {
      checking.Add(RunOnce({program, "--check", collection}));
      find.Add(RunOnce({"find", collection, "-type", "f", "-printf", "%s %p\\n"}));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "catalogue_bench: %s\n", error.what());
    std::filesystem::remove_all(folder);
    return 1;
  }
  const auto bytes = std::filesystem::file_size(catalogue);
  std::filesystem::remove_all(folder);
  std::printf("%d rows, %ju bytes, %d rounds each, in turn\n", rows,
              static_cast<std::uintmax_t>(bytes), rounds);
  std::printf("quillory-name on all %d CPUs, then on 2 of them\n", twoCpus.All());
  Print("quillory-name CATALOGUE", naming);
  Print("quillory-name CATALOGUE, 2 CPUs", namingOnTwo);
  Print("awk -F, '{print $10}' CATALOGUE", awk);
  std::printf("ratio %.2fx, %.0f rows per second; on 2 CPUs %.2fx\n",
              Median(naming.seconds) / Median(awk.seconds), rows / Median(naming.seconds),
              Median(namingOnTwo.seconds) / Median(awk.seconds));
  Print("quillory-name --check FOLDER", checking);
  Print("find FOLDER -type f -printf", find);
  std::printf("ratio %.2fx\n", Median(checking.seconds) / Median(find.seconds));
  return 0;
}
