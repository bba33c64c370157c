#include "platform/settings/SettingsFileWrite.h"

#include "platform/settings/PlainSettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>

namespace {

const QString asideInfix = QStringLiteral(".unreadable-");

bool writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Takes over a lock whose writer is gone, then makes sure that no live writer holds it, so
// that QSettings gets it at once right after.
bool lockIsFree(const QString &lockPath, std::chrono::milliseconds patience)
{
    QLockFile lock(lockPath);
    qint64 pid = 0;
    QString host, application;
    // Empty or unreadable: its writer was killed before it could write its name.
    if (QFileInfo::exists(lockPath) && !lock.getLockInfo(&pid, &host, &application))
        QFile::remove(lockPath);
    // One that names a process no longer running is stale to QLockFile at once.
    if (!lock.tryLock(patience))
        return false;
    lock.unlock();
    return true;
}

void applyChanges(QSettings &settings, const QVariantHash &changes)
{
    for (auto change = changes.cbegin(); change != changes.cend(); ++change) {
        settings.remove(change.key());
        if (change->metaType().id() == QMetaType::QVariantMap) {
            const QVariantMap fields = change->toMap();
            for (auto field = fields.cbegin(); field != fields.cend(); ++field)
                settings.setValue(change.key() + QLatin1Char('/') + field.key(), *field);
        } else if (change->isValid()) {
            settings.setValue(change.key(), *change);
        }
    }
}

QString newAsidePath(const QString &path)
{
    const QString stem = path + asideInfix
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = stem;
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = stem + QLatin1Char('-') + QString::number(n);
    return aside;
}

// A copy without password lines when the file can be read; moved as it is otherwise.
bool keepAside(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return true;
    const QString aside = newAsidePath(path);
    if (!file.open(QIODevice::ReadOnly))
        return QFile::rename(path, aside);
    return writeAtomically(aside, PlainSettingsFile::withoutPasswordLines(file.readAll()));
}

// The new file's text, as QSettings writes it: made in a scratch file, so that the damaged
// one is replaced in a single step.
std::optional<QByteArray> freshText(const QVariantHash &keys, const QVariantHash &changes)
{
    QTemporaryFile scratch;
    if (!scratch.open())
        return std::nullopt;
    {
        QSettings settings(scratch.fileName(), QSettings::IniFormat);
        for (auto key = keys.cbegin(); key != keys.cend(); ++key)
            settings.setValue(key.key(), *key);
        applyChanges(settings, changes);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return std::nullopt;
    }
    QFile written(scratch.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return std::nullopt;
    return written.readAll();
}

} // namespace

bool SettingsFileWrite::run() const
{
    if (replaceDamagedWith) {
        const std::optional<QByteArray> text = freshText(*replaceDamagedWith, changes);
        const bool replaced = text && keepAside(path) && writeAtomically(path, *text);
        tidyKeptAside(path);
        return replaced;
    }
    // The lock needs the folder, which QSettings would only make afterwards.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())
        || !lockIsFree(path + QStringLiteral(".lock"), lockPatience))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    applyChanges(settings, changes);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void tidyKeptAside(const QString &path, int keep)
{
    const QFileInfo settings(path);
    // The time in their names sorts them: newest first.
    const QFileInfoList aside
        = settings.dir().entryInfoList({settings.fileName() + asideInfix + QLatin1Char('*')},
            QDir::Files, QDir::Name | QDir::Reversed);
    for (qsizetype i = 0; i < aside.size(); ++i) {
        const QString name = aside.at(i).filePath();
        if (i >= keep) {
            QFile::remove(name);
            continue;
        }
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        const QByteArray scrubbed = PlainSettingsFile::withoutPasswordLines(bytes);
        file.close();
        if (scrubbed.size() != bytes.size())
            writeAtomically(name, scrubbed);
    }
}
