#pragma once
// What the command line answers: the help and the error lines.

#include <QString>
#include <QStringList>

namespace CommandLineText {
QString Help();
QString UnknownOption(const QString& argument);
QString UnknownLanguage(const QString& language, const QStringList& languages);
} // namespace CommandLineText
