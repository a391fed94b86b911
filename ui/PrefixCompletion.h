#pragma once

class QComboBox;

// Makes an editable combo box complete a typed beginning to its first item
// that starts with it (ignoring case) and select that item. Deleting, such as
// removing the completed tail, completes nothing; the box then selects the
// item that equals its text, or none.
void InstallPrefixCompletion(QComboBox* box);
