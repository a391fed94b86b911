/*
 * Reads the arguments, then sets the environment, and only then builds the application, because Qt
 * picks its platform while that is constructed.
 */
#include "BenchSetUp.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Application.h"

TBenchSetUp::TBenchSetUp(int& argc, char** argv, const char* name, int defaultRounds) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER [rounds]\n", name);
    return;
  }
  folder_.setPath(QString::fromLocal8Bit(argv[1]));
  // An argument of "abc" or "-3" gives 1 round; defaultRounds is taken as it is.
  rounds_ = argc > 2 ? std::max(1, std::atoi(argv[2])) : defaultRounds;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  state_.emplace();
  setenv("XDG_STATE_HOME", state_->path().toLocal8Bit().constData(), 1);
  application_.emplace(argc, argv);
  ConfigureApplication();
  folder_.mkpath(".");
}
