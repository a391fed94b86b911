#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Standard output that cannot be written.
class EOutput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What quillory-name writes on standard output: one line per row, either
// tab-separated with every text field escaped (see `EscapeField`) or, with
// `json`, as JSON Lines, one object per row. Any error writing raises
// `EOutput`.
// `cells` as one record of CSV, without its line end.
std::string CsvLine(const std::vector<std::string>& cells);

class TOutput {
 public:
  // `eachLine` hands every line to the system as soon as it is written, so
  // that a batch cut off leaves on standard output each rename it made.
  TOutput(bool json, bool eachLine) : json_(json), eachLine_(eachLine) {}

  // A row named: "2\tok\tNAME" or {"row":2,"status":"ok","name":"NAME"}.
  void Named(std::size_t row, bool passed, const std::string& name);
  // A step of a rename plan: row, status, the file as the catalogue gives
  // it, its new name, and the reason for a refusal or failure.
  void Step(std::size_t row, std::string_view status, const std::string& file,
            const std::string& newName, const std::string& reason);
  // A rename taken back: status, the file's path, the path it goes back to,
  // and the reason when it did not.
  void Undone(std::string_view status, const std::string& path, const std::string& oldPath,
              const std::string& reason);
  // A record of a catalogue in CSV, each cell quoted where it must be.
  void CsvRecord(const std::vector<std::string>& cells);
  // A problem of a file of a collection: the file, what kind of problem,
  // and what it is.
  void Problem(const std::string& file, std::string_view kind, const std::string& detail);
  // Hands what is left to the system and makes sure all of it was written.
  void Finish();

 private:
  void Line(const std::string& line);

  bool json_;
  bool eachLine_;
  // The line of a named row, kept so that its room serves the next.
  std::string named_;
};

// `text` as a JSON string, quotes included. Bytes that are not UTF-8 are
// written as the escapes U+DC80 to U+DCFF, as Python's "surrogateescape"
// reads them, so that every byte of a file name comes through.
std::string JsonString(std::string_view text);
