#pragma once

#include "core/settings/SettingsStore.h"
#include "core/valueObjects/ListItem.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <chrono>
#include <memory>

// A run of the app's store. Ending it flushes what is still being written, as the app does
// when it quits; the store's own destructor never waits.
struct EndOfRun
{
    void operator()(SettingsStore *store) const
    {
        store->flush();
        delete store;
    }
};
using StoreRun = std::unique_ptr<SettingsStore, EndOfRun>;

// A settings folder and a credential service of its own, so tests never share entries. Each
// newRun() is a store as a fresh start of the app would create it.
struct StoreFolder
{
    QTemporaryDir dir;
    QString service
        = QStringLiteral("OrvaneMobile-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::chrono::milliseconds credentialTimeout {3000};

    StoreRun newRun(bool registerListItem = true) const
    {
        StoreRun store(new SettingsStore(dir.path(), service));
        store->setCredentialTimeout(credentialTimeout);
        if (registerListItem)
            store->registerClassAlias(
                QStringLiteral("ListItem"), QMetaType::fromType<valueObjects::ListItem>());
        return store;
    }

    // A run whose load has ended (the event loop runs meanwhile).
    StoreRun loadedRun(bool registerListItem = true) const
    {
        StoreRun store = newRun(registerListItem);
        load(*store);
        return store;
    }

    static void load(SettingsStore &store)
    {
        store.load();
        QTRY_VERIFY_WITH_TIMEOUT(store.isLoaded(), 60000);
    }

    // Saves and lets the write end; true when it reached the file.
    static bool save(SettingsStore &store)
    {
        QSignalSpy saved(&store, &SettingsStore::saveFinished);
        store.save();
        if (!QTest::qWaitFor([&] { return !store.isBusy(); }, 60000))
            return false;
        return saved.isEmpty() || saved.last().at(0).toBool();
    }

    QString iniPath() const { return dir.filePath(QStringLiteral("OrvaneMobile.ini")); }

    QByteArray iniBytes() const { return bytesOf(iniPath()); }

    void writeIni(const QByteArray &bytes) const { writeFile(iniPath(), bytes); }

    // The files kept aside, newest first.
    QStringList keptAside() const
    {
        return QDir(dir.path())
            .entryList({QStringLiteral("OrvaneMobile.ini.unreadable-*")}, QDir::Files,
                QDir::Name | QDir::Reversed);
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};
