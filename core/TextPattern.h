#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of each group of the first match of `pattern`, an ICU regular
// expression, in `text` (group 0 is the whole match, a group that took no
// part is empty); nothing when it does not match. Letter case counts
// unless the pattern says "(?i)". A match that takes too long is none.
std::optional<std::vector<std::string>> FirstMatch(std::string_view pattern, std::string_view text);

// Every match of `pattern` in `text`, each as its groups.
std::vector<std::vector<std::string>> AllMatches(std::string_view pattern, std::string_view text);
