#pragma once

#include <string>
#include <string_view>

// Returns `text` with every occurrence of `oldText` replaced by `newText`,
// found left to right without overlap; inserted text is not searched again.
// Matching is case-sensitive and whole characters only. An empty `oldText`
// occurs nowhere.
std::string ReplaceEvery(std::string_view text, std::string_view oldText, std::string_view newText);

// Drops every leading and trailing character from U+0000 to U+0020.
std::string TrimText(std::string_view text);

// The part of `text` that TrimText keeps.
std::string_view TrimmedView(std::string_view text);

// True when `text` is not empty and its last character is `c`.
bool EndsWithChar(std::string_view text, char32_t c);

// The decimal form of `value`: no leading zeros, no plus sign, no grouping.
std::string IntToText(int value);
