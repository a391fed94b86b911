#include "JournalUndo.h"

#include <cstring>
#include <map>

namespace {

// How a rename a journal notes stands now.
enum class TUndoState {
  Restorable,  // the renamed file is at its new name, and its old one is free
  Restored,    // the file is back at its old name
  Replaced,    // another file is at the new name
  Gone,        // the file is at neither name
};

using TNotesOfFile = std::multimap<TFileId, std::size_t>;

// Which renames of `renames` move each file, by its identity.
TNotesOfFile NotesOfFile(const std::vector<TJournalRename>& renames) {
  TNotesOfFile notes;
  for (std::size_t i = 0; i < renames.size(); ++i) {
    if (const std::optional<TFileId>& id = renames[i].id) {
      notes.emplace(*id, i);
    }
  }
  return notes;
}

// How the rename `index` of `renames` stands now. A file the journal moves
// more than once is restored past this rename when it is back at the old
// name of this one or of an earlier one.
TUndoState StateOf(const std::vector<TJournalRename>& renames, const TNotesOfFile& notesOfFile,
                   std::size_t index) {
  const TJournalRename& rename = renames[index];
  if (!rename.id) {
    // A journal from before identities were kept: the names alone tell.
    return FileIdOf(rename.to) || !FileIdOf(rename.from) ? TUndoState::Restorable
                                                         : TUndoState::Restored;
  }
  if (IsNotedFile(rename, rename.from)) {
    return TUndoState::Restored;
  }
  const auto [first, last] = notesOfFile.equal_range(*rename.id);
  for (auto note = first; note != last; ++note) {
    const TJournalRename& earlier = renames[note->second];
    if (note->second < index && earlier.to == rename.from && IsNotedFile(rename, earlier.from)) {
      return TUndoState::Restored;
    }
  }
  if (IsNotedFile(rename, rename.to)) {
    return TUndoState::Restorable;
  }
  return FileIdOf(rename.to) ? TUndoState::Replaced : TUndoState::Gone;
}

}  // namespace

void UndoRenames(const std::vector<TJournalRename>& renames,
                 const std::function<TJournal&()>& journal,
                 const std::function<void(const TUndoStep&)>& report) {
  const TNotesOfFile notesOfFile = NotesOfFile(renames);
  TJournal* undoJournal = nullptr;
  for (std::size_t index = renames.size(); index-- > 0;) {
    const TJournalRename& rename = renames[index];
    switch (StateOf(renames, notesOfFile, index)) {
      case TUndoState::Restored:
        report({rename, TUndoOutcome::AlreadyRestored});
        continue;
      case TUndoState::Replaced:
        report({rename, TUndoOutcome::Replaced});
        continue;
      case TUndoState::Gone:
        report({rename, TUndoOutcome::Gone});
        continue;
      case TUndoState::Restorable:
        break;
    }
    if (undoJournal == nullptr) {
      undoJournal = &journal();
    }
    const TJournalRename back = NoteOf(rename.to, rename.from);
    undoJournal->Renaming(back);
    if (const int error = RenameNoReplace(back.from, back.to); error != 0) {
      report({rename, TUndoOutcome::Failed, error});
      undoJournal->Failed(back, std::strerror(error));
      continue;
    }
    report({rename, TUndoOutcome::Restored});
  }
}
