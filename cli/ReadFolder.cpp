/*
 * Turns a folder into a CSV catalogue: its files are listed, each name is parsed back into a book,
 * and a record per file is written under a header. One column list drives both the header and the
 * rows, so a cell stays under its heading. A name that cannot be parsed still gets a row and makes
 * the final result false, but the files after it are read all the same.
 */
#include "ReadFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <vector>

#include "Catalogue.h"
#include "FileNameCheck.h"
#include "FolderFiles.h"
#include "Languages.h"
#include "ReadName.h"
#include "TextRoutines.h"

std::vector<THeaderColumn> CatalogueColumns() {
  std::vector<THeaderColumn> columns = {TColumn::File, TColumn::Language, TColumn::Role};
  for (const TTextField field :
       {TTextField::Author1, TTextField::Author2, TTextField::Author3, TTextField::Author4,
        TTextField::Transcription1, TTextField::Transcription2, TTextField::Transcription3,
        TTextField::Transcription4}) {
    columns.emplace_back(field);
  }
  columns.insert(
      columns.end(),
      {TColumn::AndOthers, TTextField::Title, TColumn::Year, TColumn::Pages, TColumn::Dpi,
       TTextField::Publisher, TColumn::Edition, TTextField::Topic, TColumn::Landscape, TColumn::Ocr,
       TColumn::Color, TColumn::Processed, TColumn::Problem});
  return columns;
}

namespace {

std::string Flag(bool set) {
  return set ? "yes" : "";
}

// `none` is the value that says nothing: with 1 for the edition, a first edition leaves the cell
// empty and a second gives "2".
std::string NumberOr(int value, int none) {
  return value == none ? std::string() : IntToText(value);
}

}  // namespace

std::string CatalogueCell(THeaderColumn column, const std::string& file,
                          const TBookDescription& book) {
  if (const auto* field = std::get_if<TTextField>(&column)) {
    const auto index = static_cast<std::size_t>(*field);
    // The enumerator's value is the index itself, so Author1 to Author4 have to stay first in
    // TTextField, counting from 0.
    if (*field <= TTextField::Author4) {
      return book.Authors[index];
    }
    // Authors have returned already, so only the lower end needs subtracting: Transcription3 is
    // two past Transcription1 and reads index 2.
    if (*field <= TTextField::Transcription4) {
      return book.Transcriptions[index - static_cast<std::size_t>(TTextField::Transcription1)];
    }
    // front() needs at least one title line, and later lines do not reach the catalogue. The last
    // branch takes whatever field is left, so a new text field needs a case of its own here.
    return *field == TTextField::Title       ? book.TitleLines.front()
           : *field == TTextField::Publisher ? book.Publisher
                                             : book.TopicCode;
  }
  switch (std::get<TColumn>(column)) {
    case TColumn::File:
      return file;
    case TColumn::Language:
      return std::string(LanguageAt(book.Language).tag);
    case TColumn::Role:
      return book.Role == crEditor ? "Editor" : "Author";
    case TColumn::AndOthers:
      return Flag(book.AndOthers);
    case TColumn::Year:
      return NumberOr(book.Year, 0);
    case TColumn::Pages:
      return NumberOr(book.Pages, 0);
    case TColumn::Dpi:
      return book.Dpi;
    case TColumn::Edition:
      return NumberOr(book.Edition, 1);
    case TColumn::Landscape:
      return Flag(book.Landscape);
    case TColumn::Ocr:
      return Flag(book.Ocr);
    case TColumn::Color:
      return Flag(book.Color);
    case TColumn::Processed:
      return Flag(book.Kromsated);
    // Neither comes from the book; ReadFolder fills in the problem from the reading.
    case TColumn::Problem:
    case TColumn::Note:
      break;
  }
  return "";
}

bool ReadFolder(const std::string& folder, bool recursive, TOutput& out) {
  std::vector<TFolderFile> files =
      FolderFiles(folder, recursive, [](const std::string& path, const std::string& why) {
        std::cerr << "quillory-name: " << QuoteForMessage(path) << ": skipped: " << why << '\n';
      });
  // The catalogue written into the folder read ("--read scans >
  // scans/books.csv") is none of its books.
  struct stat output {};
  if (fstat(STDOUT_FILENO, &output) == 0 && S_ISREG(output.st_mode)) {
    std::erase_if(files, [&output](const TFolderFile& file) {
      struct stat status {};
      // Device and inode identify the file however its path is spelled. lstat looks at a link
      // itself, so a link to the output file stays in the list, as does a file whose status cannot
      // be read.
      return lstat(file.path.c_str(), &status) == 0 && status.st_dev == output.st_dev &&
             status.st_ino == output.st_ino;
    });
  }
  const std::vector<THeaderColumn> columns = CatalogueColumns();
  std::vector<std::string> cells;
  for (const THeaderColumn column : columns) {
    cells.emplace_back(ColumnName(column));
  }
  out.CsvRecord(cells);
  bool allRead = true;
  for (const TFolderFile& file : files) {
    // Worked out from the text of the paths alone: "scans/a/b.pdf" read from "scans" becomes
    // "a/b.pdf".
    const std::string path =
        std::filesystem::path(file.path).lexically_relative(folder).generic_string();
    const std::string_view extension = FileExtension(file.name);
    const TNameReading reading =
        ReadName(std::string_view(file.name).substr(0, file.name.size() - extension.size()));
    cells.clear();
    for (const THeaderColumn column : columns) {
      if (column == THeaderColumn(TColumn::Problem)) {
        cells.push_back(reading.problem);
      } else if (!reading.problem.empty() && column != THeaderColumn(TColumn::File)) {
        // An empty cell keeps the record as wide as the header, and nothing half-read from a bad
        // name passes for book data.
        cells.emplace_back();
      } else {
        cells.push_back(CatalogueCell(column, path, reading.book));
      }
    }
    out.CsvRecord(cells);
    allRead = allRead && reading.problem.empty();
  }
  out.Finish();
  return allRead;
}
