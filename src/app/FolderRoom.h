#pragma once

#include <QString>

#include <optional>

// How much a folder's file system can still take, asked of the system without writing
// anything: a full disk must not be made fuller to find out that it is full.
struct FolderRoom
{
    bool readOnly = false;
    qint64 bytesAvailable = 0; // to this user, beyond what the system keeps back
    qint64 filesAvailable = 0; // new files and folders that can still be made

    // The room of the file system that holds this existing folder; nothing when the system
    // cannot tell (no such folder, or no way to ask on this platform).
    static std::optional<FolderRoom> of(const QString &folder);
};
