/*
 * Keeps a journal of file renames as tab-separated lines, and reads it back as the list of renames
 * that were not marked as failed. Renaming has its note on the disk before it returns, so a rename
 * made after it is on record even if the machine stops; Failed withdraws such a note, and Finish
 * syncs the folders and whatever is still unsynced. NoteOf gathers what identifies a file before
 * its rename, and IsNotedFile uses that to recognise the file later under another name.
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
#include <iterator>
#include <sstream>

#include "FieldEscape.h"

namespace {

// Both headers below begin with this text, so ReadJournal takes either kind; RecordsAnUndo tells
// them apart by the whole line.
constexpr std::string_view kFirstLine = "# quillory-name journal";
constexpr std::string_view kHeader =
    "# quillory-name journal; undo with: quillory-name --undo JOURNAL";
constexpr std::string_view kUndoHeader =
    "# quillory-name journal of an undo; undo with: quillory-name --undo JOURNAL";

// Gives up on finding a free journal name only after this many tries.
constexpr int kJournalNameTries = 100000;

// The line is split before its fields are unescaped, since a tab inside a field is written as "\t"
// and cannot be taken for a separator. Even an empty line gives one field, so the caller may read
// the first.
std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    // For the last field `tab` is npos, and the huge length makes substr stop at the line's end.
    fields.push_back(UnescapeField(line.substr(start, tab - start)));
    if (tab == std::string_view::npos) {
      return fields;
    }
    start = tab + 1;
  }
}

std::string SystemError(const std::string& what, int error) {
  return what + ": " + std::strerror(error);
}

// Syncing a folder makes the names in it durable, which syncing a file alone need not do. A folder
// that cannot be opened or synced is passed over without an error.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
}

std::string FolderOf(const std::string& path) {
  return std::filesystem::path(path).parent_path().string();
}

// O_EXCL makes the call fail when the name is taken, so an earlier journal is not written over.
int CreateExclusive(const std::string& path) {
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
}

int CreateOrThrow(const std::string& path) {
  const int fd = CreateExclusive(path);
  if (fd < 0) {
    throw EJournal(SystemError(path, errno));
  }
  return fd;
}

// Nothing for an empty field, which is how a note without an identity or fingerprint is read. The
// test for digits also keeps out the signs and leading blanks that stoull would accept.
std::optional<std::uint64_t> Number(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::stoull(text);
}

}  // namespace

TJournal::TJournal(std::string path, TJournalKind kind)
    : TJournal(path, CreateOrThrow(path), kind, TCreated{}) {}

TJournal::TJournal(std::string path, int fd, TJournalKind kind, TCreated)
    : path_(std::move(path)), fd_(fd) {
  // The destructor does not run when this constructor throws, so the descriptor has to be closed
  // here.
  try {
    Write(std::string(kind == TJournalKind::Undo ? kUndoHeader : kHeader), true);
  } catch (const EJournal&) {
    // A journal that could not begin noted nothing: it is not left behind.
    close(fd_);
    unlink(path_.c_str());
    throw;
  }
  // The journal's own name must survive a power cut as well.
  SyncFolder(FolderOf(path_));
}

std::unique_ptr<TJournal> TJournal::CreateNew(const std::string& stem, TJournalKind kind) {
  for (int n = 1; n <= kJournalNameTries; ++n) {
    // The names tried are "stem.journal", "stem-2.journal", "stem-3.journal" and so on.
    std::string path = stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".journal";
    const int fd = CreateExclusive(path);
    if (fd >= 0) {
      return std::unique_ptr<TJournal>(new TJournal(std::move(path), fd, kind, TCreated{}));
    }
    // Another number helps only when the name is taken; any other error, such as a folder that
    // cannot be written to, ends the search.
    if (errno != EEXIST) {
      throw EJournal(SystemError(path, errno));
    }
  }
  throw EJournal(stem + ".journal: every name up to -" + std::to_string(kJournalNameTries) +
                 " is taken");
}

TJournal::~TJournal() {
  if (fd_ >= 0) {
    close(fd_);
  }
}

// Writes nine fields: the kind, three of identity, three of fingerprint and the two paths. Missing
// values leave their fields empty, so the paths keep their places.
void TJournal::Renaming(const TJournalRename& rename) {
  std::string line = "rename\t";
  if (rename.id) {
    line += std::to_string(rename.id->device) + "\t" + std::to_string(rename.id->inode) + "\t" +
            std::to_string(rename.id->birth);
  } else {
    line += "\t\t";
  }
  if (rename.fingerprint) {
    line += "\t" + std::to_string(rename.fingerprint->size) + "\t" +
            std::to_string(rename.fingerprint->modified) + "\t" +
            std::to_string(rename.fingerprint->hash);
  } else {
    line += "\t\t\t";
  }
  Write(line + "\t" + EscapeField(rename.from) + "\t" + EscapeField(rename.to), true);
  // Reached only when the note was written; Finish syncs the folder later, so that the new name
  // lasts.
  folders_.insert(FolderOf(rename.to));
}

// Does not wait for the disk; the sync in Finish covers this line.
void TJournal::Failed(const TJournalRename& rename, const std::string& reason) {
  Write("failed\t" + EscapeField(rename.from) + "\t" + EscapeField(rename.to) + "\t" +
            EscapeField(reason),
        false);
}

void TJournal::Finish() {
  for (const std::string& folder : folders_) {
    SyncFolder(folder);
  }
  folders_.clear();
  if (fdatasync(fd_) != 0) {
    throw EJournal(SystemError(path_, errno));
  }
}

void TJournal::Write(const std::string& line, bool sync) {
  const std::string text = line + "\n";
  // The length before this note is where the file is cut back to if the note cannot be written
  // whole.
  const off_t before = lseek(fd_, 0, SEEK_END);
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = write(fd_, text.data() + written, text.size() - written);
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      // The calls below may change errno, so the cause of the failure is kept first.
      const int error = errno;
      // A note written in part is no note: take it back, so that the
      // journal ends with a whole line.
      if (written > 0 && before >= 0 && ftruncate(fd_, before) == 0) {
        fdatasync(fd_);
      }
      throw EJournal(SystemError(path_, error));
    }
    // A write may take fewer bytes than it was given; the loop goes on with the rest.
    written += static_cast<std::size_t>(count);
  }
  if (sync && fdatasync(fd_) != 0) {
    throw EJournal(SystemError(path_, errno));
  }
}

std::vector<TJournalRename> ReadJournal(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw EJournal(SystemError(path, errno));
  }
  struct stat status {};
  // Opening a folder for reading can succeed, so the kind of file is checked separately.
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    throw EJournal(path + ": not a quillory-name journal (not a file)");
  }
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // A batch cut off before its journal's first line was whole noted nothing.
  if (text.find('\n') == std::string::npos &&
      (kHeader.starts_with(text) || kUndoHeader.starts_with(text))) {
    // An empty file ends here too, as any header starts with an empty text.
    return {};
  }
  if (!text.starts_with(kFirstLine)) {
    throw EJournal(path + ": not a quillory-name journal");
  }
  // Only whole lines are notes: a line that a crash or a full disk cut off
  // before its end says nothing.
  const std::string_view whole(text.data(), text.rfind('\n') + 1);
  std::vector<TJournalRename> noted;
  // Runs parallel to `noted`: each note added gets its own flag.
  std::vector<bool> failed;
  std::size_t start = whole.find('\n') + 1;
  for (std::size_t number = 2; start < whole.size(); ++number) {
    const std::size_t end = whole.find('\n', start);
    const std::vector<std::string> fields = SplitTabs(whole.substr(start, end - start));
    start = end + 1;
    const std::string where = path + ":" + std::to_string(number);
    const std::string& kind = fields.front();
    if (kind == "rename" && (fields.size() == 6 || fields.size() == 9)) {
      // Journals written before fingerprints were kept have no fields for
      // them.
      const std::size_t paths = fields.size() - 2;
      const std::optional<std::uint64_t> device = Number(fields[1]);
      const std::optional<std::uint64_t> inode = Number(fields[2]);
      const std::optional<std::uint64_t> birth = Number(fields[3]);
      std::optional<TFileId> id;
      // An identity counts only when all three numbers are there.
      if (device && inode && birth) {
        id = TFileId{*device, *inode, *birth};
      }
      std::optional<TFileFingerprint> fingerprint;
      if (fields.size() == 9) {
        const std::optional<std::uint64_t> size = Number(fields[4]);
        const std::optional<std::uint64_t> modified = Number(fields[5]);
        const std::optional<std::uint64_t> hash = Number(fields[6]);
        if (size && modified && hash) {
          fingerprint = TFileFingerprint{*size, *modified, *hash};
        }
      }
      noted.push_back({fields[paths], fields[paths + 1], id, fingerprint});
      failed.push_back(false);
    } else if (kind == "begin" && fields.size() == 3) {
      // Journals written before identities were kept.
      noted.push_back({fields[1], fields[2], std::nullopt, std::nullopt});
      failed.push_back(false);
    } else if (kind == "done" && fields.size() == 3) {
      // Nothing to record: a noted rename is taken as made unless a "failed" line says otherwise.
      continue;
    } else if (kind == "failed" && fields.size() >= 3) {
      // Searches from the end, since the same two paths may have been noted more than once and the
      // failure belongs to the latest note.
      std::size_t i = noted.size();
      while (i > 0 && (noted[i - 1].from != fields[1] || noted[i - 1].to != fields[2])) {
        --i;
      }
      if (i == 0) {
        throw EJournal(where + ": ends a rename that never began");
      }
      failed[i - 1] = true;
    } else {
      throw EJournal(where + ": not a journal line");
    }
  }
  std::vector<TJournalRename> renames;
  for (std::size_t i = 0; i < noted.size(); ++i) {
    if (!failed[i]) {
      renames.push_back(std::move(noted[i]));
    }
  }
  return renames;
}

// Reads the identity and fingerprint at `from`, so it has to be called while the file still has
// its old name.
TJournalRename NoteOf(const std::string& from, const std::string& to) {
  return {from, to, FileIdOf(from), FingerprintOf(from)};
}

bool IsNotedFile(const TJournalRename& note, const std::string& path) {
  const std::optional<TFileId> id = FileIdOf(path);
  if (!id || !note.id) {
    return false;
  }
  // With a time of birth the identity is enough, and the file's content need not be read.
  if (*id == *note.id && note.id->birth != 0) {
    return true;
  }
  // Without a fingerprint there is nothing more to compare, so an equal identity is accepted even
  // with no time of birth.
  if (!note.fingerprint) {
    return *id == *note.id;
  }
  // The device is left out, since it may change when a file system is mounted again; the same
  // inode and an equal fingerprint decide. A file that cannot be read does not match.
  return id->inode == note.id->inode && FingerprintOf(path) == note.fingerprint;
}

// False as well for a file that is empty or cannot be opened.
bool RecordsAnUndo(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string first;
  return std::getline(file, first) && first == kUndoHeader;
}

std::string JournalStem(const std::string& input, const std::string& what) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32] = {};
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  // Input "-" has no folder or name to borrow, so the journal goes in the current folder.
  if (input == "-") {
    return std::string("quillory-name-") + what + "-" + stamp;
  }
  const std::filesystem::path source(input);
  // The journal goes beside the input: "books/list.txt" with "undo" gives "books/list-undo-" and
  // the local time. CreateNew adds a number where needed, and the ending.
  return (source.parent_path() / (source.stem().string() + "-" + what + "-" + stamp)).string();
}
