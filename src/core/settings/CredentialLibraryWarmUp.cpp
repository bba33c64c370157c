#include "core/settings/CredentialLibraryWarmUp.h"

#include <QLibrary>

CredentialLibraryWarmUp::CredentialLibraryWarmUp()
    : m_thread(QThread::create([] {
        // The name the keychain library loads it by; left loaded, so that its own load finds
        // it done.
        QLibrary(QStringLiteral("secret-1"), 0).load();
    }))
{
    m_thread->start();
}

CredentialLibraryWarmUp::~CredentialLibraryWarmUp()
{
    m_thread->wait();
    delete m_thread;
}
