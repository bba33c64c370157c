#pragma once

#include "platform/settings/SettingsStore.h"
#include "valueObjects/ListItem.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <chrono>
#include <memory>

// A settings folder and a credential service of its own, so tests never share entries. Each
// newRun() is a store as a fresh start of the app would create it.
struct StoreFolder
{
    QTemporaryDir dir;
    QString service
        = QStringLiteral("OrvaneMobile-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::chrono::milliseconds credentialTimeout {3000};

    std::unique_ptr<SettingsStore> newRun(bool registerListItem = true) const
    {
        auto store = std::make_unique<SettingsStore>(dir.path(), service);
        store->setCredentialTimeout(credentialTimeout);
        if (registerListItem)
            store->registerClassAlias(
                QStringLiteral("ListItem"), QMetaType::fromType<valueObjects::ListItem>());
        return store;
    }

    QString iniPath() const { return dir.filePath(QStringLiteral("OrvaneMobile.ini")); }

    QByteArray iniBytes() const
    {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeIni(const QByteArray &bytes) const
    {
        QFile file(iniPath());
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};
