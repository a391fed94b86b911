/*
 * Tells what kind of scan a file is and lists the files of a folder in natural order. The three
 * ways of asking for a kind meet in ScanKindOf, which tries the first bytes against the signatures
 * and only then the extension. FilesInFolder collects regular files and sorts them by name with
 * one collator, and ScansInFolder drops from that list the files of no known kind.
 */
#include "ScanFiles.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// The bytes must stand at the very start of the file. The longest signature has 8, so the 16 bytes
// the callers read are enough.
struct TSignature {
  std::string_view bytes;
  TScanKind kind;
};

// DjVu files start "AT&TFORM"; a TIFF with its byte order, little or big.
constexpr std::array<TSignature, 6> kSignatures = {{
    {"AT&TFORM", TScanKind::DjVu},
    {"%PDF-", TScanKind::Pdf},
    {std::string_view("II*\0", 4), TScanKind::Tiff},
    {std::string_view("MM\0*", 4), TScanKind::Tiff},
    {"\xFF\xD8\xFF", TScanKind::Jpeg},
    {"\x89PNG\r\n\x1A\n", TScanKind::Png},
}};

struct TExtension {
  std::string_view extension;
  TScanKind kind;
};

// In small letters and with the dot, the form LowerExtension returns.
constexpr std::array<TExtension, 8> kExtensions = {{
    {".djvu", TScanKind::DjVu},
    {".djv", TScanKind::DjVu},
    {".pdf", TScanKind::Pdf},
    {".tif", TScanKind::Tiff},
    {".tiff", TScanKind::Tiff},
    {".jpg", TScanKind::Jpeg},
    {".jpeg", TScanKind::Jpeg},
    {".png", TScanKind::Png},
}};

std::string LowerExtension(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  // A name that only starts with a dot, such as ".pdf", has no extension.
  if (dot == std::string_view::npos || dot == 0) {
    return {};
  }
  std::string extension(fileName.substr(dot));
  // Only A to Z change, whatever the locale; other bytes, those of UTF-8 letters among them, pass
  // through.
  std::transform(extension.begin(), extension.end(), extension.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return extension;
}

// A collator that sorts numbers by value and ignores case, as file managers
// do; made once for a whole listing.
std::unique_ptr<icu::Collator> NaturalCollator() {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(
      icu::Collator::createInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status) || !collator) {
    return nullptr;
  }
  collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
  // Secondary strength leaves case out but still tells accented letters from plain ones.
  collator->setStrength(icu::Collator::SECONDARY);
  // Without a collator, or with one that refused numeric order, the caller gets null and Before
  // falls back to comparing bytes.
  return U_SUCCESS(status) ? std::move(collator) : nullptr;
}

// A strict order for std::sort: "A.pdf" and "a.pdf" are equal to the collator, and the bytes then
// put "A.pdf" first. A failed comparison is settled by bytes too.
bool Before(const icu::Collator* collator, std::string_view a, std::string_view b) {
  if (collator != nullptr) {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult order =
        collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                              icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_SUCCESS(status) && order != UCOL_EQUAL) {
      return order == UCOL_LESS;
    }
  }
  // Names the collator holds equal keep a fixed order by their bytes.
  return a < b;
}

}  // namespace

TScanKind ScanKindOf(std::string_view head, std::string_view fileName) {
  for (const TSignature& signature : kSignatures) {
    if (head.starts_with(signature.bytes)) {
      return signature.kind;
    }
  }
  const std::string extension = LowerExtension(fileName);
  for (const TExtension& known : kExtensions) {
    if (known.extension == extension) {
      return known.kind;
    }
  }
  return TScanKind::None;
}

TScanKind ScanKindOfOpenFile(int fd, const std::string& name) {
  std::array<char, 16> head{};
  // pread leaves the descriptor's offset alone, so whoever reads on from it is not disturbed. A
  // failed read returns -1 and counts as an empty head, which leaves the decision to the
  // extension.
  const ssize_t read = pread(fd, head.data(), head.size(), 0);
  return ScanKindOf(std::string_view(head.data(), read > 0 ? static_cast<std::size_t>(read) : 0),
                    std::filesystem::path(name).filename().string());
}

TScanKind ScanKindOfFile(const std::string& path) {
  std::array<char, 16> head{};
  std::ifstream file(path, std::ios::binary);
  file.read(head.data(), head.size());
  // A file that cannot be opened, or is shorter than the buffer, is no error here: gcount tells
  // how many bytes came, 0 included.
  const auto read = static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0));
  return ScanKindOf(std::string_view(head.data(), read),
                    std::filesystem::path(path).filename().string());
}

std::vector<std::string> FilesInFolder(const std::string& folder) {
  std::vector<std::pair<std::string, std::string>> files;  // name, path
  std::error_code error;
  // A folder that cannot be opened sets the error and gives an empty range, so the result is an
  // empty list.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::error_code kindError;
    // An entry whose kind cannot be found out is passed over and does not end the listing.
    if (entry.is_regular_file(kindError)) {
      files.emplace_back(entry.path().filename().string(), entry.path().string());
    }
  }
  const std::unique_ptr<icu::Collator> collator = NaturalCollator();
  std::sort(files.begin(), files.end(), [&collator](const auto& a, const auto& b) {
    return Before(collator.get(), a.first, b.first);
  });
  std::vector<std::string> paths;
  paths.reserve(files.size());
  for (auto& file : files) {
    paths.push_back(std::move(file.second));
  }
  return paths;
}

std::vector<std::string> ScansInFolder(const std::string& folder) {
  std::vector<std::string> scans = FilesInFolder(folder);
  // Opens each file in turn to read its head, so this costs more than FilesInFolder; the order of
  // those kept does not change.
  std::erase_if(scans,
                [](const std::string& path) { return ScanKindOfFile(path) == TScanKind::None; });
  return scans;
}
