#pragma once

#include "platform/cache/KeptAnswer.h"

#include <QString>

#include <optional>

// The files of kept answers: one folder per user, named by a hash of the user name, and one
// file per answer, written whole or not at all. Plain file work that blocks: AnswerStore runs
// it on a thread of its own.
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
    // Replaces what is kept under the key, then lets go of the oldest answers until the
    // user's answers fit the cap.
    bool keep(const QString &key, const QByteArray &body);
    std::optional<KeptAnswer> find(const QString &key);
    void drop(const QString &key);
    qint64 size() const;
    void clear();

private:
    // A folder that cannot be used as one (a file in its place, no access) is moved aside
    // and a fresh one made.
    bool ensureUsable();
    void trimToCap();
    QString fileOf(const QString &key) const;

    QString m_root;
    QString m_path;
    qint64 m_capBytes;
};
