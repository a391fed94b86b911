/*
 * Finds the folder of the OCR data, sorts a list of languages by whether their data file can be
 * read there, and names the package for a language.
 */
#include "OcrData.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

constexpr std::string_view kDebianDataFolder = "/usr/share/tesseract-ocr/5/tessdata";

// Whether `path` is a file this process may read.
bool Readable(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         access(path.c_str(), R_OK) == 0;
}

}  // namespace

std::string OcrDataFolder(const char* prefix) {
  // A null, empty or relative prefix falls through to Debian's folder.
  if (prefix != nullptr && prefix[0] == '/') {
    return prefix;
  }
  return std::string(kDebianDataFolder);
}

TOcrLanguages OcrLanguagesIn(std::string_view languages, const std::string& folder) {
  TOcrLanguages found;
  while (!languages.empty()) {
    // The last language has no '+' after it; std::min turns npos into the length left, and below
    // keeps remove_prefix within the view.
    const std::size_t end = std::min(languages.find('+'), languages.size());
    const std::string language(languages.substr(0, end));
    languages.remove_prefix(std::min(end + 1, languages.size()));
    // A doubled '+', as in "rus++eng", leaves an empty piece.
    if (language.empty()) {
      continue;
    }
    if (Readable(folder + '/' + language + ".traineddata")) {
      found.present += (found.present.empty() ? "" : "+") + language;
    } else {
      found.missing.push_back(language);
    }
  }
  return found;
}

std::string OcrPackage(std::string_view language) {
  std::string package = "tesseract-ocr-";
  package += language;
  std::replace(package.begin(), package.end(), '_', '-');
  return package;
}
