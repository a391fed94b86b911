#pragma once

#include <string>
#include <string_view>
#include <vector>

// Whether `digits` (ten, the last of which may be "X", or thirteen
// beginning 978 or 979, nothing between them) is an ISBN whose check digit
// is right: for ISBN-10 the sum of each digit times its weight 10 down to 1
// divides by 11, for ISBN-13 the sum of the digits weighed 1, 3, 1, 3, …
// divides by 10.
bool IsIsbn(std::string_view digits);

// The ISBNs printed in `text` ("ISBN 5-09-002727-5", "ISBN 978-3-540-
// 12345-6", with hyphens or blanks between their groups), as their digits
// alone, "X" in capital, each once, in the order printed. A run of digits
// whose check digit is wrong is no ISBN.
std::vector<std::string> IsbnsIn(std::string_view text);
