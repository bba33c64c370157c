#pragma once

#include <QFileDevice>
#include <QString>

// File work in the app's own folders that never follows a symbolic link: a link is an entry
// like any other, removed as itself, and what it points to is never read, counted or touched.
namespace FolderTree {

inline constexpr QFileDevice::Permissions privateFolder
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
inline constexpr QFileDevice::Permissions privateFile
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A symbolic link (or, on Windows, a junction), whether or not what it points to is there.
bool isLink(const QString &path);
// A folder itself, not a link to one.
bool isRealFolder(const QString &path);
// The bytes of the regular files at or under path.
qint64 regularFileBytes(const QString &path);
// Removes the entry: a link or file as itself, a real folder with all it holds (made
// accessible first, since it is the app's own).
bool remove(const QString &path);
// Makes the folder and the missing ones above it, each for the owner only, and narrows a real
// folder already there to the owner. A link to a folder is taken as it is (a cache moved to
// another disk); false when anything else is in its place.
bool makePrivate(const QString &path);

} // namespace FolderTree
