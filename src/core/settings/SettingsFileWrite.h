#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <chrono>
#include <optional>

// One write of the settings file, made on the settings worker thread (SettingsFileWriter): a
// plain value with no QObject, touching only the files of its own settings path.
//
// The new text is made by QSettings in a scratch file and checked to be whole before it
// replaces the file in one step: a write that fails (a full disk) leaves the file as it was.
// The write holds the lock that QSettings takes for the file; one left behind by a writer that
// is gone (killed during a save leaves it empty, or naming a process that no longer runs) is
// taken over at once, where QSettings would wait until it is 30 s old.
struct SettingsFileWrite
{
    QString path;
    // Stored forms by key; a QVariantMap is a group of plain keys, an invalid value removes
    // the key. Keys not named here stay as they are in the file.
    QVariantHash changes;
    // Set while the file on disk is damaged or no settings file at all. It is then kept aside
    // as <path>.unreadable-<time> (without any password line) and replaced by a new file of
    // these keys, flat as QSettings names them, plus the changes.
    std::optional<QVariantHash> replaceDamagedWith;
    // How long a lock held by a live writer is waited for before the write gives up.
    std::chrono::milliseconds lockPatience {3000};

    // True when the file holds the changes.
    bool run() const;
};

// The files kept aside next to a settings file: only the newest `keep` of them stay, and none
// keeps a password line. Runs on the settings worker too.
void tidyKeptAside(const QString &path, int keep = 3);
