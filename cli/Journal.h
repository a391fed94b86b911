#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// A journal that cannot be created, written or read.
class EJournal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The record of a batch of renames, kept on disk as it happens: before each
// rename the journal notes it as begun, after it as done or failed, and
// every note is on disk before the next step. A batch cut off at any point
// leaves a journal from which `ReadJournal` tells exactly what was done.
class TJournal {
 public:
  // Creates the journal at `path`; an existing file is never replaced.
  explicit TJournal(std::string path);
  ~TJournal();
  TJournal(const TJournal&) = delete;
  TJournal& operator=(const TJournal&) = delete;

  const std::string& Path() const { return path_; }

  void Begin(const std::string& from, const std::string& to);
  void Done(const std::string& from, const std::string& to);
  void Failed(const std::string& from, const std::string& to, const std::string& reason);

 private:
  void Write(const std::string& line);

  std::string path_;
  int fd_ = -1;
};

// One rename that a journal shows as done, by absolute paths.
struct TJournalRename {
  std::string from;
  std::string to;
};

// The renames a journal shows as done, in the order they were made. A rename
// noted as begun but neither done nor failed (the batch was cut off) counts
// as done when the disk shows it so: its new name is there and its old one
// is not.
std::vector<TJournalRename> ReadJournal(const std::string& path);

// A new journal's path beside `input` (the working folder for standard
// input), named after it and the local date and time.
std::string DefaultJournalPath(const std::string& input);
