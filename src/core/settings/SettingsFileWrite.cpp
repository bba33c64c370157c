#include "core/settings/SettingsFileWrite.h"

#include "core/files/WholeFileWrite.h"
#include "core/settings/PlainSettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>
#include <memory>

namespace {

const QString asideInfix = QStringLiteral(".unreadable-");

// A settings file kept elsewhere through a link stays there.
bool writeAtomically(const QString &path, const QByteArray &bytes)
{
    return WholeFileWrite {.path = path}.run(bytes);
}

// The lock QSettings takes for the file, held by this write. One whose writer is gone is taken
// over at once.
std::unique_ptr<QLockFile> takeLock(const QString &lockPath, std::chrono::milliseconds patience)
{
    auto lock = std::make_unique<QLockFile>(lockPath);
    qint64 pid = 0;
    QString host, application;
    // Empty or unreadable: its writer was killed before it could write its name.
    if (QFileInfo::exists(lockPath) && !lock->getLockInfo(&pid, &host, &application))
        QFile::remove(lockPath);
    // One that names a process no longer running is stale to QLockFile at once.
    if (!lock->tryLock(patience))
        return nullptr;
    return lock;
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

// Whether text that QSettings wrote holds all of the keys it meant to write. Its sync reports
// success also when a full disk cut the file: then the last line lacks its line break, or
// whole lines are gone with their keys.
bool isWhole(const QString &path, const QByteArray &text, const QStringList &keys)
{
    if (text.isEmpty() || !text.endsWith('\n'))
        return keys.isEmpty() && text.isEmpty();
    const SettingsFileContents read = PlainSettingsFile(path).read();
    if (read.state != SettingsFileContents::State::Good)
        return false;
    return std::all_of(keys.cbegin(), keys.cend(), [&](const QString &key) {
        return !PlainSettingsFile::isUsableKey(key) || read.keys.contains(key);
    });
}

// The new file's text, as QSettings writes it: the file as it was (base), then these keys
// set and the changes made. Made in a scratch file, so that the settings file is replaced in a
// single step, and only once the text is whole.
std::optional<QByteArray> newText(
    const QByteArray &base, const QVariantHash &keys, const QVariantHash &changes)
{
    QTemporaryFile scratch;
    if (!scratch.open() || scratch.write(base) != base.size() || !scratch.flush())
        return std::nullopt;
    QStringList written;
    {
        QSettings settings(scratch.fileName(), QSettings::IniFormat);
        for (auto key = keys.cbegin(); key != keys.cend(); ++key)
            settings.setValue(key.key(), *key);
        applyChanges(settings, changes);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return std::nullopt;
        written = settings.allKeys();
    }
    QFile file(scratch.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError || !isWhole(file.fileName(), text, written))
        return std::nullopt;
    return text;
}

} // namespace

bool SettingsFileWrite::run() const
{
    if (replaceDamagedWith) {
        const std::optional<QByteArray> text = newText({}, *replaceDamagedWith, changes);
        const bool replaced = text && keepAside(path) && writeAtomically(path, *text);
        tidyKeptAside(path);
        return replaced;
    }
    // The lock needs the folder.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const std::unique_ptr<QLockFile> lock = takeLock(path + QStringLiteral(".lock"), lockPatience);
    if (!lock)
        return false;
    QByteArray current;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return false;
        current = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return false;
    }
    const std::optional<QByteArray> text = newText(current, {}, changes);
    return text && writeAtomically(path, *text);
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
