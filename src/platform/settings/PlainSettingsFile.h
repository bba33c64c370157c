#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

// The INI file behind the plain keys. A top-level key reads as its text; a group reads as a
// QVariantMap of its direct keys (the stored form of a record). Writing touches only the keys
// it is given, so keys this version does not know survive.
class PlainSettingsFile
{
public:
    explicit PlainSettingsFile(const QString &path);

    QString path() const { return m_path; }

    // False when the file exists but cannot be read (no permission, not INI): nothing is
    // taken from it, and it is moved aside before the next write replaces it.
    bool read(QVariantHash &values);

    // Replaces each given key; an invalid value removes it. False when the file could not be
    // written, or when an unreadable file could not be moved aside first (then nothing is
    // written, so that file is never overwritten).
    bool write(const QVariantHash &changes);

private:
    bool moveUnreadableAside();

    QString m_path;
    bool m_unreadableOnDisk = false;
};
