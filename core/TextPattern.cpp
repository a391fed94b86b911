#include "TextPattern.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

// The steps of ICU's match engine, each about a millisecond, a match may take.
constexpr int32_t kMostMatchSteps = 100;

std::vector<std::vector<std::string>> Matches(std::string_view pattern, std::string_view text,
                                              bool all) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
  const std::unique_ptr<icu::RegexMatcher> matcher(
      new icu::RegexMatcher(icu::UnicodeString::fromUTF8(pattern), input, 0, status));
  std::vector<std::vector<std::string>> found;
  // Text read off a page can make a pattern try long: it is given up as no
  // match after about a tenth of a second.
  matcher->setTimeLimit(kMostMatchSteps, status);
  if (U_FAILURE(status)) {
    return found;
  }
  while (matcher->find(status) && U_SUCCESS(status)) {
    std::vector<std::string>& groups = found.emplace_back();
    for (int group = 0; group <= matcher->groupCount(); ++group) {
      std::string each;
      matcher->group(group, status).toUTF8String(each);
      groups.push_back(std::move(each));
    }
    if (!all) {
      break;
    }
  }
  return found;
}

}  // namespace

std::optional<std::vector<std::string>> FirstMatch(std::string_view pattern,
                                                   std::string_view text) {
  std::vector<std::vector<std::string>> found = Matches(pattern, text, false);
  if (found.empty()) {
    return std::nullopt;
  }
  return std::move(found.front());
}

std::vector<std::vector<std::string>> AllMatches(std::string_view pattern, std::string_view text) {
  return Matches(pattern, text, true);
}
