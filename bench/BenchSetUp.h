#pragma once

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <optional>

// What a benchmark of the window sets up before it measures, from a command
// line "NAME FOLDER [rounds]": the folder its files go in, made if need be;
// its rounds, at least one; the offscreen platform unless another is asked
// for; a state folder of its own, so that what the user's sessions remember
// neither changes a figure nor is changed by one; and the application, as
// the program configures it.
class TBenchSetUp {
 public:
  // Without a folder, says the usage on standard error and sets nothing up.
  TBenchSetUp(int& argc, char** argv, const char* name, int defaultRounds);

  // Whether the benchmark can run: false after the usage was said.
  bool Started() const { return application_.has_value(); }
  const QDir& Folder() const { return folder_; }
  int Rounds() const { return rounds_; }

 private:
  QDir folder_;
  int rounds_ = 0;
  std::optional<QTemporaryDir> state_;
  std::optional<QApplication> application_;
};
