#pragma once

#include <QString>

// The page program beside this program: in ../libexec/quillory/ from the
// folder this program runs from, as installed and as built.
QString PageProgram(const QString& name = QStringLiteral("quillory-page"));
