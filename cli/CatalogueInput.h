#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "NameRows.h"

// The catalogue a run reads: the file `input`, or standard input for "-".

// The name of the input in messages, as a compiler names a file.
std::string SourceName(const std::string& input);

// The folder the catalogue's files are relative to: its own, or the working
// folder for standard input.
std::filesystem::path CatalogueFolder(const std::string& input);

// A file named by the catalogue, as an absolute path.
std::string ResolveFile(const std::string& input, const std::string& file);

// Names every row of the catalogue in order and hands each to `onRow`;
// every problem goes to standard error as the row comes. A catalogue that
// cannot be opened or read on raises `EInput`.
void NameCatalogue(const std::string& input, const std::function<void(TNamedRow&&)>& onRow);
