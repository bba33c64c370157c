#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The app's translation files as Qt's tools see them: lupdate run over the app's sources with
// the options of the build, and the messages of a .ts file.
namespace LinguistFiles {

struct Message
{
    QString context;
    QString source;
    QString type; // "unfinished", "vanished", "obsolete", or empty for a finished entry
    bool numerus = false;
    QStringList translations; // one, or one per plural form
};

// The .ts files of the repository.
QStringList translationFiles();
// Runs lupdate over the sources that the build's update_translations reads, with its
// options, into tsFile (made or brought up to date). On failure, error says why.
bool update(const QString &tsFile, QString *error, const QStringList &extraOptions = {});
// Runs lrelease on tsFile into qmFile.
bool release(const QString &tsFile, const QString &qmFile, QString *error);
// The messages of a .ts file; false with error when it cannot be read.
bool read(const QString &tsFile, QList<Message> *messages, QString *error);
// Writes messages as a .ts file of the language (finished entries; a plural entry with one
// form per translation).
bool write(
    const QString &tsFile, const QString &language, const QList<Message> &messages, QString *error);

} // namespace LinguistFiles
