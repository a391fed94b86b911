/*
 * Appends a batch's renames to a text file, one tab-separated line for each event, and reads such
 * a file back to find which renames took hold. Begin goes before a rename and Done or Failed after
 * it, with the same two paths, since ReadJournal pairs the lines by them. Each line goes through
 * Write, which syncs it before returning. Escape on the way out and SplitTabs on the way in must
 * change together.
 */
#include "Journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// ReadJournal accepts a file by this prefix alone, so a changed text would make it refuse journals
// already on disk.
constexpr std::string_view kFirstLine = "# quillory-name journal";

// A path in one field of a line: backslashes, tabs and line breaks escaped.
std::string Escape(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string Unescape(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Pairs are taken from the left, so an escaped backslash followed by a plain t comes back as
    // those two characters, not as a tab. A lone backslash at the end is kept.
    if (text[i] != '\\' || i + 1 == text.size()) {
      plain += text[i];
      continue;
    }
    const char next = text[++i];
    plain += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return plain;
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    // Unescaping after the cut keeps an escaped tab inside its field. With no tab left the length
    // is huge, and substr stops at the end of the line.
    fields.push_back(Unescape(line.substr(start, tab - start)));
    if (tab == std::string::npos) {
      return fields;
    }
    start = tab + 1;
  }
}

// Reads errno, so it must come straight after the call that failed.
std::string SystemError(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

void SyncFolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  // A bare file name has no parent path; its folder is the working one.
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
}

bool Exists(const std::string& path) {
  struct stat status {};
  // lstat looks at the name itself, so a link whose target is gone still counts as there.
  return lstat(path.c_str(), &status) == 0;
}

}  // namespace

TJournal::TJournal(std::string path) : path_(std::move(path)) {
  fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    throw EJournal(SystemError(path_));
  }
  Write(std::string(kFirstLine) + "; undo with: quillory-name --undo JOURNAL");
  // The journal's own name must survive a power cut as well.
  SyncFolderOf(path_);
}

TJournal::~TJournal() {
  if (fd_ >= 0) {
    close(fd_);
  }
}

void TJournal::Begin(const std::string& from, const std::string& to) {
  Write("begin\t" + Escape(from) + "\t" + Escape(to));
}

void TJournal::Done(const std::string& from, const std::string& to) {
  // The rename itself is on disk once its folder is.
  SyncFolderOf(to);
  // ReadJournal takes a done line at its word without looking at the disk, so this must not be
  // written before the folder is synced.
  Write("done\t" + Escape(from) + "\t" + Escape(to));
}

void TJournal::Failed(const std::string& from, const std::string& to, const std::string& reason) {
  Write("failed\t" + Escape(from) + "\t" + Escape(to) + "\t" + Escape(reason));
}

void TJournal::Write(const std::string& line) {
  const std::string text = line + "\n";
  std::size_t written = 0;
  // write may take only part of the text: if 10 of 25 bytes go out, the next turn starts at byte
  // 10 with 15 left. An interrupted call is tried again.
  while (written < text.size()) {
    const ssize_t count = write(fd_, text.data() + written, text.size() - written);
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw EJournal(SystemError(path_));
    }
    written += static_cast<std::size_t>(count);
  }
  // Until this returns the line may be only in memory, and the caller's next step relies on it
  // being on disk.
  if (fdatasync(fd_) != 0) {
    throw EJournal(SystemError(path_));
  }
}

std::vector<TJournalRename> ReadJournal(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw EJournal(SystemError(path));
  }
  std::string line;
  if (!std::getline(file, line) || !line.starts_with(kFirstLine)) {
    throw EJournal(path + ": not a quillory-name journal");
  }
  struct TEntry {
    TJournalRename rename;
    bool ended = false;
    bool done = false;
  };
  std::vector<TEntry> entries;
  // Renames begun and not yet ended, by old and new path, each with its index in entries. Ending
  // one removes it, so a second done for the same pair is an error unless it began again.
  std::map<std::pair<std::string, std::string>, std::size_t> open;
  std::size_t number = 1;
  while (std::getline(file, line)) {
    ++number;
    const std::vector<std::string> fields = SplitTabs(line);
    const bool known = fields.size() >= 3 &&
                       (fields[0] == "begin" || fields[0] == "done" || fields[0] == "failed");
    if (!known) {
      // A last line cut off by a crash says nothing yet.
      if (file.peek() == std::char_traits<char>::eof()) {
        break;
      }
      throw EJournal(path + ":" + std::to_string(number) + ": not a journal line");
    }
    const auto key = std::make_pair(fields[1], fields[2]);
    if (fields[0] == "begin") {
      // When a pair begins again, the newer entry takes over the key and the later done or failed
      // line goes to it.
      open[key] = entries.size();
      entries.push_back({{fields[1], fields[2]}, false, false});
      continue;
    }
    const auto begun = open.find(key);
    if (begun == open.end()) {
      throw EJournal(path + ":" + std::to_string(number) + ": ends a rename that never began");
    }
    entries[begun->second].ended = true;
    entries[begun->second].done = fields[0] == "done";
    open.erase(begun);
  }
  std::vector<TJournalRename> done;
  for (const TEntry& entry : entries) {
    // For a rename with no ending, both names are checked: a new name alone could belong to
    // another file while the old one still waits.
    const bool cutOff = !entry.ended && Exists(entry.rename.to) && !Exists(entry.rename.from);
    if (entry.done || cutOff) {
      done.push_back(entry.rename);
    }
  }
  return done;
}

std::string DefaultJournalPath(const std::string& input) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32] = {};
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  // Standard input has no folder or stem to borrow. Otherwise photos/list.csv gives
  // photos/list-renames-, the stamp and .journal.
  if (input == "-") {
    return std::string("quillory-name-") + stamp + ".journal";
  }
  const std::filesystem::path source(input);
  return (source.parent_path() / (source.stem().string() + "-renames-" + stamp + ".journal"))
      .string();
}
