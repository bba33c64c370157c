#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

// What the INI file behind the plain keys held when it was read.
struct SettingsFileContents
{
    enum class State {
        Missing, // no file yet
        Good,
        Damaged, // a settings file with sections that do not parse; the others were read
        Unreadable, // cannot be read, or is no settings file at all (binary bytes): nothing read
    };
    State state = State::Missing;
    // Every key that reads cleanly, flat as QSettings names them ("username",
    // "addlanguage/code").
    QVariantHash keys;
    // The file holds a password to remove: the "password" key of a good file, any
    // "password" line of another one (which is kept aside without them).
    bool holdsPassword = false;
};

// Reads the INI file behind the plain keys. Reading takes no lock, so it never waits.
class PlainSettingsFile
{
public:
    explicit PlainSettingsFile(const QString &path);

    QString path() const { return m_path; }

    SettingsFileContents read() const;

    // The flat keys as the store holds them: a top-level key as its value, a group as a
    // QVariantMap of its direct keys (the stored form of a record).
    static QVariantHash storeValues(const QVariantHash &flatKeys);

    // Keys such as "", "/x" or "a//b" make QSettings complain whenever they are used: they are
    // not read.
    static bool isUsableKey(const QString &key);
    // Text that QSettings could have written: valid UTF-8 with no control bytes below 0x20 but
    // tab and line breaks (it escapes the others). DEL (0x7F) is text: QSettings writes it
    // as it is.
    static bool looksLikeText(const QByteArray &bytes);
    // The bytes without any line that sets a key named "password", in whatever section.
    static QByteArray withoutPasswordLines(const QByteArray &bytes);

private:
    QString m_path;
};
