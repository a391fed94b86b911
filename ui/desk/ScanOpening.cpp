/*
 * Opens a scan and gathers what goes to a page program with it: the open file, its document
 * number, its kind and its folder's descriptor.
 */
#include "ScanOpening.h"

#include <memory>
#include <utility>

#include "ReadOnlyScan.h"
#include "ScanFiles.h"

std::variant<TOpenScan, TPageProblem> OpenForPageProgram(const std::string& path,
                                                         std::uint64_t document) {
  auto opened = OpenScanForReading(path);
  if (auto* problem = std::get_if<TPageProblem>(&opened)) {
    return *problem;
  }
  auto file = std::make_shared<TUniqueFd>(std::get<TUniqueFd>(std::move(opened)));
  // Read before `file` is moved into the result.
  const TScanKind kind = ScanKindOfOpenFile(file->Get(), path);
  return TOpenScan{std::move(file), document, kind,
                   std::make_shared<const TUniqueFd>(OpenFolderOf(path))};
}
