#pragma once

#include "platform/settings/CredentialStore.h"
#include "platform/settings/PlainSettingsFile.h"
#include "platform/settings/RecordTypes.h"

#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>

#include <chrono>
#include <optional>

// The app's persistent settings. Plain keys live in an INI file; "password" lives in the
// platform's credential store and, when that cannot be used, in memory for this run only.
// It never reaches the INI file. Used on the UI thread only.
//
// Records (Q_GADGETs) are written readably, one plain key per property under a group named
// after the key, with the record's tag under "type":
//     [addlanguage]
//     code=en
//     name=English
//     type=ListItem
// and read back as the gadget only when their tag is registered; otherwise they read as a
// QVariantMap of the stored fields (tag included).
class SettingsStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool credentialStoreAvailable READ credentialStoreAvailable NOTIFY
            credentialStoreAvailableChanged)

public:
    static inline const QString passwordKey = QStringLiteral("password");
    static inline const QString credentialService = QStringLiteral("OrvaneMobile");

    // The app's own store: <config folder>/Orvane/OrvaneMobile.ini and the service
    // "OrvaneMobile".
    explicit SettingsStore(QObject *parent = nullptr);
    // A store in another folder and under another credential service (tests, tools).
    SettingsStore(const QString &folder, const QString &service, QObject *parent = nullptr);
    // Waits, at most the credential time limit, for a password write still under way.
    ~SettingsStore() override;

    static QString defaultFolder();
    QString filePath() const { return m_file.path(); }

    // A stored record tagged `tag` reads back as `type`, a Q_GADGET whose properties are its
    // fields. False when `type` is no gadget or has a property named "type".
    bool registerClassAlias(const QString &tag, QMetaType type);

    // Reads the file and the password. The first load also moves a "password" found in the
    // file into the credential store and, once that has worked, removes it from the file at
    // once. False when the file exists but cannot be read: the store is then empty, and the
    // file is moved aside before the next save writes a new one. Later loads do nothing and
    // report success. Waits for the credential store at most its time limit.
    bool load();

    // Invalid when the key is absent. Loads first if needed.
    QVariant value(const QString &key);
    // In memory until the next save; an invalid value removes the key. Loads first if needed.
    void setValue(const QString &key, const QVariant &value);
    // Writes the changed plain keys to the file (false when that failed; they stay in memory
    // and go with the next save) and starts writing a changed password to the credential
    // store, which reports through credentialStoreAvailable.
    bool save();

    // False when the credential store could not be used (none, locked, timed out): the
    // password then lasts for this run only.
    bool credentialStoreAvailable() const { return m_credentials.available(); }

    // Time limit of each credential store job (3 s unless set).
    void setCredentialTimeout(std::chrono::milliseconds timeout);

signals:
    void credentialStoreAvailableChanged();

private:
    void ensureLoaded();
    void passwordWriteFinished(bool ok);

    PlainSettingsFile m_file;
    CredentialStore m_credentials;
    RecordTypes m_recordTypes;
    bool m_loaded = false;
    QVariantHash m_values; // plain keys, records in their stored form
    QSet<QString> m_changedKeys;
    std::optional<QString> m_password;
    bool m_passwordChanged = false;
    // A password written in the clear by an earlier version, still in the file until the
    // credential store holds it.
    std::optional<QString> m_plainPassword;
};
