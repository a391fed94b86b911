#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Reads a fuzzer's bytes as a sequence of values. A text runs up to a
// backslash followed by any other byte (the pair ends it) or to the end of the
// input; two backslashes stand for one. Every text is thus reachable, and a
// seed file is readable as plain text.
class TFuzzInput {
 public:
  TFuzzInput(const std::uint8_t* data, std::size_t size)
      : bytes_(reinterpret_cast<const char*>(data), size) {}

  unsigned char TakeByte() {
    return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_++]) : 0;
  }

  std::string TakeText() {
    std::string text;
    while (pos_ < bytes_.size()) {
      const char c = bytes_[pos_++];
      if (c == '\\' && pos_ < bytes_.size()) {
        if (bytes_[pos_++] != '\\') {
          break;
        }
      }
      text += c;
    }
    return text;
  }

  // An integer written in decimal as a text; anything else reads as 0.
  int TakeInt() {
    const std::string text = TakeText();
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < INT32_MIN || value > INT32_MAX) {
      return 0;
    }
    return static_cast<int>(value);
  }

  std::string_view Rest() {
    const std::string_view rest = bytes_.substr(pos_);
    pos_ = bytes_.size();
    return rest;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// Stops the run with a message when a property fails, so that the fuzzer
// keeps the input that broke it.
inline void Require(bool holds, const char* property) {
  if (!holds) {
    std::fprintf(stderr, "property failed: %s\n", property);
    std::abort();
  }
}
