/*
 * Turns the outcome of a take into one message for the reader, passing its wording through the
 * caller's translation. Both public functions switch on the kind: most cases return their own
 * sentence, and the last one breaks out to the sentence after the switch. What `figure` means
 * follows from the kind: a place in the language table for some, a count of names for another.
 */
#include "TakeNoteText.h"

#include <array>

#include "WindowMessages.h"

namespace {

// The languages a page may seem to be in, as the notes name them: entry i
// is `TBookLanguage` i.
constexpr auto kPageLanguages = std::to_array<TMessageText>({
    MessageText("PageLanguage", "English"),
    MessageText("PageLanguage", "Russian"),
    MessageText("PageLanguage", "German"),
    MessageText("PageLanguage", "French"),
    MessageText("PageLanguage", "Latin"),
    MessageText("PageLanguage", "Spanish"),
    MessageText("PageLanguage", "Polish"),
    MessageText("PageLanguage", "Ukrainian"),
});

// A figure outside the table is named as entry 0, English, so the sentence is still filled in. A
// negative one becomes a huge `std::size_t` and goes the same way: 2 gives German, while 8 and -1
// give English.
std::string LanguageName(long language, const TTranslate& translate) {
  const auto index = static_cast<std::size_t>(language);
  return index < kPageLanguages.size() ? Say(translate, kPageLanguages[index])
                                       : Say(translate, kPageLanguages[0]);
}

}  // namespace

std::string TakeNoteText(const TTakeNote& note, const TTranslate& translate) {
  switch (note.kind) {
    case TTakeNoteKind::LanguageSet:
      return Say(translate,
                 MessageText("TakeNote",
                             "The page seems to be in %1: the book's language is "
                             "set to it."),
                 {LanguageName(note.figure, translate)});
    case TTakeNoteKind::PageLanguage:
      return Say(translate,
                 MessageText("TakeNote",
                             "The page seems to be in %1; the book's language is "
                             "not."),
                 {LanguageName(note.figure, translate)});
    case TTakeNoteKind::NameKeptAsPrinted:
      return Say(translate,
                 MessageText("TakeNote",
                             "\"%1\" is kept as printed: whether it is in the nominative "
                             "cannot be told."),
                 {note.text});
    // Leaves the switch for the counted sentence below, so the function returns a text even for a
    // value outside the enumeration.
    case TTakeNoteKind::NamesLeftOut:
      break;
  }
  // SayCount rather than Say, because the wording depends on a number: here `figure` is how many
  // names found no field, not a language.
  return SayCount(translate,
                  CountedText("TakeNote",
                              "Names left out: %n. The form holds four; \"and "
                              "others\" is ticked."),
                  note.figure);
}

std::string TakeRefusalText(const TTakeRefusal& refusal, std::string_view text,
                            const TTranslate& translate) {
  switch (refusal.kind) {
    case TTakeRefusalKind::OtherLanguage:
      return Say(translate,
                 MessageText("TakeNote",
                             "The page seems to be in %1, and the book is not: nothing was "
                             "taken. Choose the book's language first."),
                 {LanguageName(refusal.figure, translate)});
    // The one refusal that uses `text`: the message is given the words in which no number was
    // found.
    case TTakeRefusalKind::NoNumber:
      return Say(translate, kNoNumberTaken, {text});
    case TTakeRefusalKind::NameFieldsFull:
      return Say(translate, MessageText("TakeNote",
                                        "Every field of the names holds one already: nothing "
                                        "was taken."));
    case TTakeRefusalKind::NothingToTake:
      break;
  }
  return Say(translate, MessageText("TakeNote",
                                    "The text taken from the page holds nothing for this "
                                    "field."));
}
