/*
 * Builds the sentences shown to the user from a text and its arguments. Say and SayCount first
 * have the translator produce the text, then pass it to FillArguments, so a "%n" inside an
 * argument is not taken for the count.
 */
#include "Message.h"

#include <cstddef>

std::string InEnglish(const TMessageText& text, long long count) {
  std::string said(text.source);
  if (!text.counted) {
    return said;
  }
  const std::string number = std::to_string(count);
  // The search resumes after the inserted number.
  for (std::size_t at = said.find("%n"); at != std::string::npos;
       at = said.find("%n", at + number.size())) {
    said.replace(at, 2, number);
  }
  return said;
}

std::string FillArguments(std::string_view text,
                          std::initializer_list<std::string_view> arguments) {
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A placeholder has a single digit: "%10" is argument 1 followed by "0".
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto number = static_cast<std::size_t>(text[i + 1] - '0');
      if (number <= arguments.size()) {
        filled += *(arguments.begin() + (number - 1));
        ++i;
        continue;
      }
    }
    filled += text[i];
  }
  return filled;
}

std::string Say(const TTranslate& translate, const TMessageText& text,
                std::initializer_list<std::string_view> arguments) {
  // The text is not a counted one, so the 0 is ignored.
  return FillArguments(translate(text, 0), arguments);
}

std::string SayCount(const TTranslate& translate, const TMessageText& text, long long count,
                     std::initializer_list<std::string_view> arguments) {
  return FillArguments(translate(text, count), arguments);
}
