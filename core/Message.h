#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// A text the system says, as written in English. The window shows it in the
// user's language: `context` and `source` find it in a translation. A counted
// text holds "%n", the count, and a translation gives it one plural form for
// each kind of number its language tells apart ("1 байт", "2 байта",
// "5 байт").
struct TMessageText {
  const char* context;
  const char* source;
  bool counted;
};

// These mark a text for the translation tools, which find it by their names.
constexpr TMessageText MessageText(const char* context, const char* source) {
  return {context, source, false};
}
constexpr TMessageText CountedText(const char* context, const char* source) {
  return {context, source, true};
}

// Gives a text in the reader's language, with "%n" replaced by `count` in
// the plural form that count takes. The count of a text that is not counted
// is ignored.
using TTranslate = std::function<std::string(const TMessageText& text, long long count)>;

// The text as written, "%n" replaced by the count: what quillory-name prints.
std::string InEnglish(const TMessageText& text, long long count);

// `text` with "%1" ... "%9" replaced by the arguments in turn, in one pass,
// so that a "%1" inside an argument stays as it is. A placeholder with no
// argument stays as well.
std::string FillArguments(std::string_view text, std::initializer_list<std::string_view> arguments);

// A text in the reader's language, with its arguments filled in.
std::string Say(const TTranslate& translate, const TMessageText& text,
                std::initializer_list<std::string_view> arguments = {});
std::string SayCount(const TTranslate& translate, const TMessageText& text, long long count,
                     std::initializer_list<std::string_view> arguments = {});
