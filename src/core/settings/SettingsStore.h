#pragma once

#include "core/settings/CredentialStore.h"
#include "core/settings/PlainSettingsFile.h"
#include "core/settings/RecordTypes.h"
#include "core/settings/SettingsFileWriter.h"

#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <chrono>
#include <optional>
#include <utility>

// The app's persistent settings. Plain keys live in an INI file; "password" lives in the
// platform's credential store and, when that cannot be used, in memory for this run only.
// It never reaches the INI file. Used on the UI thread only, and nothing in it waits there:
// the credential store answers through the event loop, and the file is written on a worker
// thread (SettingsFileWriter).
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
            credentialStoreAvailableChanged FINAL)

public:
    static inline const QString passwordKey = QStringLiteral("password");
    static inline const QString credentialService = QStringLiteral("OrvaneMobile");

    // The app's own store: <config folder>/Orvane/OrvaneMobile.ini and the service
    // "OrvaneMobile".
    explicit SettingsStore(QObject *parent = nullptr);
    // A store in another folder and under another credential service (tests, tools).
    SettingsStore(const QString &folder, const QString &service, QObject *parent = nullptr);
    // Never waits. What has not been flushed is dropped, apart from a file write under way,
    // which ends on its own.
    ~SettingsStore() override;

    static QString defaultFolder();
    QString filePath() const { return m_file.path(); }

    // A stored record tagged `tag` reads back as `type`, a Q_GADGET whose properties are its
    // fields. False when `type` is no gadget or has a property named "type".
    bool registerClassAlias(const QString &tag, QMetaType type);

    // Starts the load and returns at once; later calls do nothing. The plain keys are read
    // from the file at once (a read takes no lock), the password from the credential store
    // afterwards, from the event loop; loaded() follows when that read has ended, failed or
    // run out of time, never from within load().
    // A "password" found in the file (written by earlier versions) is the password of this
    // run; it moves to the credential store a moment later (see setPasswordMoveDelay) and
    // leaves the file once the credential store holds it, or has failed to take it (then the
    // user is asked again at the next start). File writes wait until then. A damaged file
    // gives every key that reads cleanly; a file that cannot be read, or holds binary bytes,
    // gives nothing. Either is kept aside (as <file>.unreadable-<time>, without its password)
    // before the next write replaces it.
    void load();
    // The load has ended: the password, if any, can be read.
    bool isLoaded() const { return m_loaded; }
    // Once loaded: false when the file could not be opened as a settings file (unreadable,
    // binary bytes); the store then starts empty.
    bool loadSucceeded() const { return m_loadSucceeded; }
    // Runs `then` once the store is loaded: at once when it is, else when loaded() comes (if
    // `context` still exists). Starts the load if needed.
    template<typename Functor>
    void whenLoaded(const QObject *context, Functor &&then);

    // Invalid when the key is absent; "password" is absent until the load has ended. Starts
    // the load if needed.
    QVariant value(const QString &key);
    // In memory until the next save; an invalid value removes the key. A password written
    // before the load has ended wins over the stored one. Starts the load if needed.
    void setValue(const QString &key, const QVariant &value);
    // Starts writing the changed plain keys to the file (saveFinished follows; after a failure
    // they stay in memory and go with the next save) and a changed password to the credential
    // store, which reports through credentialStoreAvailable. Returns at once.
    void save();

    // A file write or a credential store job is under way or waiting; idle() follows.
    bool isBusy() const;
    // For the end of the run (Main calls it when the application is about to quit): lets
    // every write under way end, the credential store's each within its time limit. A load
    // that has not ended then never does: its password read is dropped.
    void flush();

    // False when the credential store could not be used (none, locked, timed out): the
    // password then lasts for this run only.
    bool credentialStoreAvailable() const { return m_credentials.available(); }

    // Time limit of each credential store job and of waiting for a live writer's file lock
    // (3 s unless set).
    void setCredentialTimeout(std::chrono::milliseconds timeout);
    // How long a password found in the clear waits before it moves (1 s unless set). Nothing
    // in the run waits for the move, while the credential store's library, which the move
    // loads, would hold up the app's start: its screens compile meanwhile. A flush moves it
    // at once.
    void setPasswordMoveDelay(std::chrono::milliseconds delay);

signals:
    void loaded();
    void saveFinished(bool ok);
    void idle();
    void credentialStoreAvailableChanged();
    // A plain key was written with another value than it held (never said of the password).
    void valueChanged(const QString &key);
    // A password saved (or its removal) reached the credential store, or did not: none, locked,
    // timed out. Not said of the password's move out of the file.
    void passwordStored(bool ok);

private:
    void ensureLoaded();
    void startCredentialStep();
    void startPasswordMove();
    void passwordRead(const QString &key, const CredentialStore::ReadResult &result);
    void finishLoad();
    void startFileWrite();
    void fileWriteFinished(bool ok);
    void passwordWriteFinished(bool ok);
    void reportIfIdle();

    PlainSettingsFile m_file;
    CredentialStore m_credentials;
    SettingsFileWriter m_writer;
    RecordTypes m_recordTypes;

    bool m_loadStarted = false;
    bool m_credentialStepStarted = false;
    bool m_loaded = false;
    bool m_loadSucceeded = false;
    QVariantHash m_values; // plain keys, records in their stored form
    QSet<QString> m_changedKeys;
    std::optional<QString> m_password;
    bool m_passwordSet = false; // by setValue during this run
    bool m_passwordChanged = false; // not yet handed to the credential store
    // A password written in the clear by an earlier version, found at the load.
    bool m_plainPasswordFound = false;
    // It is to be written or being written to the credential store, and stays in the file
    // until that has ended.
    bool m_plainPasswordMoving = false;
    QTimer m_passwordMoveDelay;

    // What the file on disk still needs beyond the changed keys.
    bool m_fileHoldsPassword = false;
    std::optional<QVariantHash> m_damagedFileKeys; // the keys to carry into its replacement

    bool m_saveRequested = false;
    struct RunningWrite
    {
        QSet<QString> keys;
        bool removesPassword = false;
        bool replacesDamaged = false;
    } m_running;
};

template<typename Functor>
void SettingsStore::whenLoaded(const QObject *context, Functor &&then)
{
    load();
    if (m_loaded)
        then();
    else
        connect(this, &SettingsStore::loaded, context, std::forward<Functor>(then),
            Qt::SingleShotConnection);
}
