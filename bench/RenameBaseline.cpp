// The yardstick for quillory-name --apply: a plain loop that, for each of
// the files 00000.djvu, 00001.djvu ... in FOLDER, writes one line to a
// journal, syncs it, and renames the file.
//
// Usage: rename_baseline FOLDER COUNT

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: rename_baseline FOLDER COUNT\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  const long count = std::atol(argv[2]);
  const int journal =
      open((folder + "/baseline.journal").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND, 0644);
  if (journal < 0) {
    std::perror("rename_baseline");
    return 1;
  }
  for (long i = 0; i < count; ++i) {
    char number[24];
    std::snprintf(number, sizeof number, "%05ld", i);
    const std::string from = folder + "/scans/" + number + ".djvu";
    const std::string to = folder + "/scans/Author A. Volume " + number + ".djvu";
    const std::string line = "rename\t" + from + "\t" + to + "\n";
    if (write(journal, line.data(), line.size()) != static_cast<ssize_t>(line.size()) ||
        fdatasync(journal) != 0 || rename(from.c_str(), to.c_str()) != 0) {
      std::perror("rename_baseline");
      return 1;
    }
  }
  close(journal);
  return 0;
}
