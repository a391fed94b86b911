/*
 * Puts what is known about a proposed book into sentences for the reader, each translated through
 * Say. Two tables hold the words for fields and for sources, and the enum values index them. One
 * function explains a single reading by its certainty; the other joins the sentences about a whole
 * plan, taking the wording of the take's notes from TakeNoteText.
 */
#include "ProposalNoteText.h"

#include <array>

#include "TakeNoteText.h"

namespace {

// Entry i is `TProposedField` i.
constexpr auto kFieldNames = std::to_array<TMessageText>({
    MessageText("ProposedField", "Names"),
    MessageText("ProposedField", "Title"),
    MessageText("ProposedField", "Publisher"),
    MessageText("ProposedField", "Year"),
    MessageText("ProposedField", "Pages"),
});

// Entry i is `TSource` i.
constexpr auto kSourceNames = std::to_array<TMessageText>({
    MessageText("ProposalSource", "another page"),
    MessageText("ProposalSource", "the title page"),
    MessageText("ProposalSource", "the catalogue card"),
    MessageText("ProposalSource", "the cover"),
    MessageText("ProposalSource", "the imprint"),
});

// The lookup has no bounds check, so a new enumerator needs its table entry at the same position;
// the same holds for SourceName.
std::string FieldName(TProposedField field, const TTranslate& translate) {
  return Say(translate, kFieldNames[static_cast<std::size_t>(field)]);
}

std::string SourceName(TSource source, const TTranslate& translate) {
  return Say(translate, kSourceNames[static_cast<std::size_t>(source)]);
}

}  // namespace

std::string ProposedFieldText(TProposedField field, const TChosenReading& reading, int page,
                              const TTranslate& translate) {
  const std::string name = FieldName(field, translate);
  // Looked up before the certainty is known, so the source must be a valid TSource even for a
  // Missing reading, which does not use it.
  const std::string source = SourceName(reading.reading.source, translate);
  const std::string number = std::to_string(page);
  switch (reading.certainty) {
    case TCertainty::Missing:
      return Say(translate, MessageText("ProposalNote", "%1: no page read gives it."), {name});
    case TCertainty::Single:
      return Say(translate, MessageText("ProposalNote", "%1: read from %2, page %3."),
                 {name, source, number});
    case TCertainty::Confirmed:
      return Say(translate,
                 MessageText("ProposalNote", "%1: read from %2, page %3; another page agrees."),
                 {name, source, number});
    case TCertainty::Disputed:
      break;
  }
  // Only a Disputed reading gets here, and only here is `disagreeing` read: "Year: read from the
  // title page, page 3, but the cover reads otherwise."
  return Say(translate,
             MessageText("ProposalNote", "%1: read from %2, page %3, but %4 reads otherwise."),
             {name, source, number, SourceName(reading.disagreeing, translate)});
}

std::string ProposalTakenText(const TProposalPlan& plan, const TTranslate& translate) {
  std::string said;
  const auto add = [&said](const std::string& sentence) {
    // A blank goes before every sentence but the first, so an empty result stays empty.
    said += (said.empty() ? "" : " ") + sentence;
  };
  if (!plan.unsure.empty()) {
    std::string names;
    for (const TProposedField field : plan.unsure) {
      names += (names.empty() ? "" : ", ") + FieldName(field, translate);
    }
    add(Say(translate,
            MessageText("ProposalNote", "Check the fields marked: %1. Focus one to see why."),
            {names}));
  }
  for (const TTakeNote& note : plan.take.notes) {
    add(TakeNoteText(note, translate));
  }
  return said;
}
