/*
 * Launches the binary that QUILLORY_NAME_BIN names, through a shell in a fresh temporary folder,
 * and returns its exit status with both output streams. A test writes a catalogue, calls Run, and
 * then compares Files and Journals with what it expects on disk. RenameTest adds five sample scans
 * and a snapshot of them to compare against.
 */
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FileFingerprint.h"
#include "FileRename.h"
#include "Repeat.h"

// quillory-name run as a process in a folder of its own, as a user runs it.

namespace quillory_name_test {

namespace fs = std::filesystem;

// A single quote cannot be escaped inside single quotes, so it closes them, adds an escaped quote
// and opens them again: it's becomes 'it'\''s'.
inline std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

inline void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
}

// How many lines of `text` hold `word`.
inline std::size_t CountLines(const std::string& text, const std::string& word) {
  std::size_t count = 0;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    count += line.find(word) != std::string::npos ? 1 : 0;
  }
  return count;
}

struct TRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs quillory-name in a folder of its own, as a user would.
class QuilloryNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quillory-name-XXXXXX").string();
    // mkdtemp writes the final name over the X's in `pattern`, so `folder` can be set only after
    // it.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  TRun Run(const std::vector<std::string>& arguments, const std::string& input = "") const {
    std::string command = "cd " + Quote(folder.string()) + " && " + Quote(QUILLORY_NAME_BIN);
    for (const std::string& argument : arguments) {
      command += " " + Quote(argument);
    }
    // Written even when empty, so that a program reading its input meets end of file instead of
    // waiting on the terminal.
    WriteFile(folder / ".stdin", input);
    command += " <.stdin >.stdout 2>.stderr";
    const int status = std::system(command.c_str());
    TRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(folder / ".stdout"),
             ReadFile(folder / ".stderr")};
    // A name that only starts with a dot has no extension for fs::path, so Files would list these
    // three.
    fs::remove(folder / ".stdin");
    fs::remove(folder / ".stdout");
    fs::remove(folder / ".stderr");
    return run;
  }

  // Every file below the folder with its bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const fs::path extension = entry.path().extension();
      // Journals and catalogues are left out, so that two snapshots differ only when a scan does.
      if (entry.is_regular_file() && extension != ".journal" && extension != ".csv") {
        files[fs::relative(entry.path(), folder).string()] = ReadFile(entry.path());
      }
    }
    return files;
  }

  std::vector<fs::path> Journals() const {
    std::vector<fs::path> journals;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".journal") {
        journals.push_back(entry.path());
      }
    }
    return journals;
  }

  fs::path folder;
};

// A folder of scans and a catalogue that names them.
class RenameTest : public QuilloryNameTest {
 protected:
  void SetUp() override {
    QuilloryNameTest::SetUp();
    fs::create_directory(folder / "scans");
    for (const char* name : {"a.djvu", "b.pdf", "c.djvu", "d.djvu", "e.tif"}) {
      // The closing zero byte makes the contents binary.
      WriteFile(folder / "scans" / name, std::string("bytes of ") + name + std::string(1, '\0'));
    }
    // A test that adds files later has to take this snapshot again.
    before = Files();
  }
  void WriteCatalogue(const std::string& rows) {
    WriteFile(folder / "books.csv", "file,author1,title,year\n" + rows);
  }

  std::map<std::string, std::string> before;
};

}  // namespace quillory_name_test
