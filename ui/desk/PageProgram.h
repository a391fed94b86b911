#pragma once

#include <QString>

// The page program beside this program: in its private folder, found from
// the folder this program runs from (../libexec/quillory/ as Debian installs
// it), as installed and as built.
QString PageProgram(const QString& name = QStringLiteral("quillory-page"));
