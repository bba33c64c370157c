#pragma once

#include "core/cache/KeptAnswer.h"

#include <QFileInfoList>
#include <QString>

#include <optional>

// The files of kept answers: one folder per user, named by a hash of the user name, and one
// file per answer, written whole or not at all, for the owner's eyes only (folders 0700, files
// 0600). No link inside the answers' folder is ever followed: one in place of a user's folder
// or an answer is removed, never written through. Plain file work that blocks: AnswerStore
// runs it on a thread of its own.
class AnswerFolder
{
public:
    // root holds the users' folders; capBytes is the most kept for one user.
    AnswerFolder(const QString &root, const QString &user, qint64 capBytes);

    // Whether a key may name a file: lower-case letters, digits and "-" only.
    static bool isValidKey(const QString &key);
    // The folder's name for a user; the name itself never reaches the disk.
    static QString folderName(const QString &user);

    QString path() const { return m_path; }
    // Replaces what is kept under the key, then lets go of what was set aside and of the
    // oldest answers until the user's files fit the cap. False, with what was kept as it was,
    // when the file could not be written whole (a full disk).
    bool keep(const QString &key, const QByteArray &body);
    std::optional<KeptAnswer> find(const QString &key);
    void drop(const QString &key);
    // The bytes of the user's regular files, those set aside included.
    qint64 size() const;
    // Lets go of the user's folder and of what was set aside.
    void clear();

private:
    // A folder that cannot be used as one (a file in its place, no access) is moved aside as
    // <folder>.damaged-<ms since the epoch> and a fresh one made.
    bool ensureUsable();
    QFileInfoList asideEntries() const;
    static qint64 setAsideAt(const QFileInfo &aside);
    void letGoOfOldAside();
    void trimToCap();
    QString fileOf(const QString &key) const;

    QString m_root;
    QString m_path;
    qint64 m_capBytes;
};
