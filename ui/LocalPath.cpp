/*
 * Converts paths between Qt's strings and the system's bytes with QFile's own encoding, so both
 * directions agree.
 */
#include "LocalPath.h"

#include <QFile>
#include <filesystem>

std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QString ShownPath(const std::string& path) {
  return QFile::decodeName(path.c_str());
}

QString ShownFileName(const std::string& path) {
  return ShownPath(std::filesystem::path(path).filename().string());
}
