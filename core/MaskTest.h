#pragma once

#include <exception>
#include <string>
#include <string_view>

// Raised for a mask that cannot be read.
class EMaskException : public std::exception {
 public:
  explicit EMaskException(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// True when the whole of `text` matches the wildcard `mask`.
//
// "*" is any run of characters, "?" one character, "[...]" one character of a
// set ("[!...]" one character outside it; "a-z" inside a set is a range), and
// any other character stands for itself. ASCII letters match in either case.
// Text and mask are read up to their first NUL. An invalid UTF-8 byte of the
// text matches only "?" and "*"; one of the mask matches nothing.
//
// Throws EMaskException for a "-" first in a set, an empty or unclosed set, or
// more than 30 runs of "*".
bool MaskTest(std::string_view text, std::string_view mask);
