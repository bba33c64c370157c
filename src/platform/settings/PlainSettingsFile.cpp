#include "platform/settings/PlainSettingsFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

PlainSettingsFile::PlainSettingsFile(const QString &path)
    : m_path(path)
{ }

bool PlainSettingsFile::read(QVariantHash &values)
{
    values.clear();
    QFile file(m_path);
    if (!file.exists())
        return true;
    // QSettings reports a damaged file only to the first reader in the process: later ones
    // get the cached part it could parse, with no error. So each load parses a private
    // snapshot, whose status is its own. No write ever goes through a QSettings that found
    // the file damaged: it would keep only the part it could parse.
    QTemporaryFile snapshot;
    if (!file.open(QIODevice::ReadOnly) || !snapshot.open()
        || snapshot.write(file.readAll()) != file.size() || !snapshot.flush()) {
        m_unreadableOnDisk = true;
        return false;
    }
    QSettings settings(snapshot.fileName(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        m_unreadableOnDisk = true;
        return false;
    }
    for (const QString &key : settings.childKeys())
        values.insert(key, settings.value(key));
    for (const QString &group : settings.childGroups()) {
        settings.beginGroup(group);
        QVariantMap fields;
        for (const QString &field : settings.childKeys())
            fields.insert(field, settings.value(field));
        settings.endGroup();
        values.insert(group, fields);
    }
    return true;
}

bool PlainSettingsFile::write(const QVariantHash &changes)
{
    if (changes.isEmpty())
        return true;
    if (m_unreadableOnDisk && !moveUnreadableAside())
        return false;
    QSettings settings(m_path, QSettings::IniFormat);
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
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool PlainSettingsFile::moveUnreadableAside()
{
    if (!QFileInfo::exists(m_path)) {
        m_unreadableOnDisk = false;
        return true;
    }
    const QString stem = m_path + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = stem;
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = stem + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(m_path, aside))
        return false;
    m_unreadableOnDisk = false;
    return true;
}
