#pragma once

#include <QString>
#include <string>

// Paths as the system holds them, in bytes that need not be UTF-8, and as
// the window shows them.

// `path` as the system's bytes.
std::string LocalPath(const QString& path);

// A path in the system's bytes, as Qt takes it.
QString ShownPath(const std::string& path);

// The name of the file at a path in the system's bytes, as Qt shows it.
QString ShownFileName(const std::string& path);
