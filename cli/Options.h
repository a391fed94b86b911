#pragma once

#include <string>

// Exit statuses.
constexpr int kAllPassed = 0;
constexpr int kSomeFailed = 1;
constexpr int kUsageOrInput = 2;

// What the command line asks quillory-name to do.
struct TOptions {
  std::string input;
  bool rename = false;
  bool apply = false;
  std::string journal;
  std::string undo;
  bool json = false;
  bool outside = false;
  bool read = false;
  bool check = false;
  bool recursive = false;
};

// A problem the input as a whole has; the run stops with `kUsageOrInput`.
struct EInput {
  std::string message;
};
