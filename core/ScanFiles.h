#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a scan is, by its first bytes or, failing those, by its extension.
enum class TScanKind { None, DjVu, Pdf, Tiff, Jpeg, Png };

// The kind of a scan whose file starts with `head` (its first 16 bytes or
// all of a shorter file) and whose name is `fileName`. The content decides
// where it is known; an empty or unreadable file is told by its extension.
TScanKind ScanKindOf(std::string_view head, std::string_view fileName);

// The kind of the file at `path`, read from its first bytes and its name.
TScanKind ScanKindOfFile(const std::string& path);

// The kind of the file open on `fd`, read from its first bytes (wherever
// the file's offset stands) and from its name or path, `name`.
TScanKind ScanKindOfOpenFile(int fd, const std::string& name);

// The files in `folder`, not those in the folders below it (a link to a
// file counts), as paths, in the order a file manager sorts their names:
// the numbers in them by their value ("scan 2" before "scan 10"), the
// letters by the alphabet, case aside. Reads the folder alone, and the
// kinds of the entries the folder does not tell.
std::vector<std::string> FilesInFolder(const std::string& folder);

// The scans in `folder`: those of its files, in the same order, that are of
// a kind above.
std::vector<std::string> ScansInFolder(const std::string& folder);
