/*
 * Builds the path as text, once the application object exists, without checking the file.
 */
#include "PageProgram.h"

#include <QCoreApplication>
#include <QDir>

QString PageProgram(const QString& name) {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                         QStringLiteral("/" QUILLORY_PAGE_FROM_BIN "/") + name);
}
