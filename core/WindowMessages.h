#pragma once

#include "Message.h"

// What the window says in its boxes, beyond the refusals of typed keys and
// the problems of a file name. Each is shown in the user's language; "%1"
// and on are what the window fills in, "%n" a count.

// A text that would pass a field's or the result box's bound: its length,
// and the bound.
inline constexpr TMessageText kFieldTooLong =
    CountedText("Form", "The text would be %n characters long, and a field holds at most %1!");
inline constexpr TMessageText kResultTooLong = CountedText(
    "Form", "The text would be %n characters long, and the result box holds at most %1!");

inline constexpr TMessageText kWriteTheTitle = MessageText("Form", "Write the title!");

// Renaming the attached scan. The names are the file's, without its folder;
// the reason is the system's.
inline constexpr TMessageText kRenameQuestion =
    MessageText("Form", "Rename the scan?\n\nNow: %1\nNew: %2");
inline constexpr TMessageText kScanGone =
    MessageText("Form", "The scan was not renamed: \"%1\" is no longer there!");
inline constexpr TMessageText kScanReplaced = MessageText(
    "Form", "The scan was not renamed: \"%1\" is no longer the file that was attached!");
inline constexpr TMessageText kRenameFailed =
    MessageText("Form", "The scan was not renamed to \"%1\": %2!");
inline constexpr TMessageText kRenamedSince =
    MessageText("Form", "\"%1\" was not renamed back: it has been renamed or replaced since!");
inline constexpr TMessageText kRenameBackFailed =
    MessageText("Form", "\"%1\" was not renamed back to \"%2\": %3!");

// The journal of the naming session, and its undo. Names are the files',
// without their folders; reasons are the system's or those below.
inline constexpr TMessageText kJournalUnwritable =
    MessageText("Form", "The scan was not renamed: the session's journal cannot be written: %1!");
inline constexpr TMessageText kUndoSessionQuestion =
    MessageText("Form", "Give every scan renamed in this session its old name back?");
inline constexpr TMessageText kReplacedSince =
    MessageText("Form", "it has been renamed or replaced since");
inline constexpr TMessageText kFileGone = MessageText("Form", "it is no longer there");
inline constexpr TMessageText kUnendedSessionQuestion = CountedText(
    "Form", "The last naming session ended without closing. Renames it made: %n. Show them?");
inline constexpr TMessageText kUnendedSessionRenames =
    MessageText("Form",
                "The renames of the last naming session, oldest first:\n\n%1\n\nIts journal is "
                "\"%2\"; \"quillory-name --undo\" with it gives the files their old names back.");
inline constexpr TMessageText kAndMoreRenames = CountedText("Form", "and %n more");

// Text taken from a page: the characters the field's rules left out of it,
// a line for each rule.
inline constexpr TMessageText kTakenTextLeftOut =
    MessageText("Form", "Left out of the text taken from the page:\n%1");

// Text taken from a page for the year or pages box, with no number for it.
inline constexpr TMessageText kNoNumberTaken =
    MessageText("Form", "The text taken from the page holds no number for this box: %1");

// The book proposed from the scan's first pages, asked for before they are
// read, taken into the form, and taken back with the undo key.
inline constexpr TMessageText kProposalNotRead =
    MessageText("Form", "The scan's first pages are still being read: there is no proposal yet.");
inline constexpr TMessageText kProposalTaken = MessageText(
    "Form", "The book read from the scan's pages is in the form; Ctrl+Z takes it back.");
inline constexpr TMessageText kProposalNothingNew = MessageText(
    "Form", "The form holds every field the scan's pages give already: nothing was changed.");
inline constexpr TMessageText kProposalTakenBack =
    MessageText("Form", "The proposal is taken back: the form is as it was.");

// Attaching scans: a path as it was given.
inline constexpr TMessageText kOnlyLocalFiles =
    MessageText("Form", "Only a file on this computer can be attached!");
inline constexpr TMessageText kNoScanInFolder = MessageText("Form", "There is no scan in \"%1\"!");
inline constexpr TMessageText kNoSuchFile = MessageText("Form", "There is no file \"%1\"!");
inline constexpr TMessageText kNotAFile =
    MessageText("Form", "\"%1\" is not a file; attach the scan itself!");

// The error box's text when memory ran out.
inline constexpr TMessageText kOutOfMemory = MessageText("Form", "Out of memory");
