#include "CheckFolder.h"

#include <sys/stat.h>

#include <iostream>
#include <map>
#include <vector>

#include "Catalogue.h"
#include "ComposeName.h"
#include "FileFingerprint.h"
#include "FileNameCheck.h"
#include "FileNameProblemText.h"
#include "FolderFiles.h"
#include "ReadName.h"
#include "UnicodeForm.h"

namespace {

// The body of a book's name: its name without the tags that say how it was
// scanned, so that two scans of one book have one body.
std::string BodyOf(TBookDescription book) {
  book.Landscape = book.Ocr = book.Color = book.Kromsated = false;
  book.Dpi.clear();
  book.Pages = 0;
  book.TopicCode.clear();
  return ComposeName(book);
}

// Each file of a group of more than one, with the others it goes with.
void PrintGroups(const std::map<std::string, std::vector<std::string>>& groups,
                 std::string_view kind, TOutput& out, std::size_t& problems) {
  for (const auto& [key, paths] : groups) {
    if (paths.size() < 2) {
      continue;
    }
    for (const std::string& path : paths) {
      std::string others;
      for (const std::string& other : paths) {
        if (other != path) {
          others += (others.empty() ? "as " : ", ") + other;
        }
      }
      out.Problem(path, kind, others);
      ++problems;
    }
  }
}

}  // namespace

std::size_t CheckFolder(const std::string& folder, bool recursive, TOutput& out) {
  const std::vector<TFolderFile> files =
      FolderFiles(folder, recursive, [](const std::string& path, const std::string& why) {
        std::cerr << "quillory-name: " << QuoteForMessage(path) << ": skipped: " << why << '\n';
      });
  std::size_t problems = 0;
  std::map<std::string, std::vector<std::string>> books;
  std::map<std::uint64_t, std::vector<std::string>> sizes;
  for (const TFolderFile& file : files) {
    const std::string_view extension = FileExtension(file.name);
    const std::string stem = file.name.substr(0, file.name.size() - extension.size());
    for (const TFileNameProblem& problem : CheckFileName(stem, extension)) {
      out.Problem(file.path, "file name", DescribeFileNameProblem(problem, InEnglish));
      ++problems;
    }
    if (!IsNfc(file.name)) {
      out.Problem(file.path, "not NFC",
                  "the name is not in Unicode Normalization Form C, which it would be as \"" +
                      ToNfc(file.name) + "\"");
      ++problems;
    }
    const TNameReading reading = ReadName(IsNfc(stem) ? stem : ToNfc(stem));
    if (!reading.problem.empty()) {
      out.Problem(file.path, "convention", reading.problem);
      ++problems;
    } else {
      books[BodyOf(reading.book)].push_back(file.path);
    }
    struct stat status {};
    if (lstat(file.path.c_str(), &status) == 0) {
      sizes[static_cast<std::uint64_t>(status.st_size)].push_back(file.path);
    }
  }
  PrintGroups(books, "same book", out, problems);
  // Only files of one size can have one content: those alone are hashed.
  // Empty files are all alike, and none is a scan.
  std::map<std::string, std::vector<std::string>> contents;
  for (const auto& [size, paths] : sizes) {
    if (paths.size() < 2 || size == 0) {
      continue;
    }
    for (const std::string& path : paths) {
      if (const std::optional<std::uint64_t> hash = ContentHashOf(path)) {
        contents[std::to_string(size) + ":" + std::to_string(*hash)].push_back(path);
      }
    }
  }
  PrintGroups(contents, "same content", out, problems);
  out.Finish();
  return problems;
}
