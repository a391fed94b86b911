/*
 * Finds the catalogue named on the command line, resolves paths against its folder, and feeds its
 * rows to NameRows, turning failures to open or read it into EInput.
 */
#include "CatalogueInput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Options.h"

namespace {

// Standard input belongs to the process, so it is left open.
int CloseUnlessStandardInput(std::FILE* file) {
  return file == stdin ? 0 : std::fclose(file);
}

using TInput = std::unique_ptr<std::FILE, decltype(&CloseUnlessStandardInput)>;

// The catalogue, open for reading.
TInput OpenInput(const std::string& input) {
  std::FILE* file = input == "-" ? stdin : std::fopen(input.c_str(), "rb");
  if (file == nullptr) {
    throw EInput{input + ": " + std::strerror(errno)};
  }
  return {file, CloseUnlessStandardInput};
}

}  // namespace

std::string SourceName(const std::string& input) {
  return input == "-" ? "<stdin>" : input;
}

std::filesystem::path CatalogueFolder(const std::string& input) {
  // A bare "books.csv" has an empty parent path, hence the "." below.
  const std::filesystem::path folder =
      input == "-" ? std::filesystem::path() : std::filesystem::path(input).parent_path();
  return std::filesystem::absolute(folder.empty() ? "." : folder).lexically_normal();
}

std::string ResolveFile(const std::string& input, const std::string& file) {
  // An absolute `file` replaces the folder.
  return (CatalogueFolder(input) / file).lexically_normal().string();
}

void NameCatalogue(const std::string& input, const std::function<void(TNamedRow&&)>& onRow) {
  try {
    // The temporary keeps the file open until NameRows returns.
    NameRows(SourceName(input), OpenInput(input).get(), onRow);
  } catch (const ECatalogueUnreadable& error) {
    throw EInput{error.what()};
  }
}
