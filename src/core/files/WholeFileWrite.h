#pragma once

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

#include <optional>

// One file written whole or not at all: unless every byte reached the disk, the file keeps
// what it held. QSaveFile alone does not promise that in Qt 6.4: its buffered write can fail at
// the flush (a full disk) and still commit an empty or cut file, so the bytes go out unbuffered
// and every step is checked before the commit.
struct WholeFileWrite
{
    // What a symbolic link at the path means.
    enum class AtLink {
        WriteTarget, // the file it points to is replaced (a settings file kept elsewhere)
        Replace, // the link goes, its target stays as it is, and a file takes its place
    };

    QString path;
    // Given to the new file; none keeps QSaveFile's choice (the old file's, or the umask's).
    std::optional<QFileDevice::Permissions> permissions {};
    AtLink atLink = AtLink::WriteTarget;

    bool run(QByteArrayView bytes) const;
};
