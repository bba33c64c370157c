#pragma once

#include <QThread>

// Loads the credential store's library (and what it brings: GIO, GObject, the cipher library
// of its encrypted session) on a thread of its own, from the process's start on: it takes
// milliseconds that the app's own start-up can cover, while the store's first job, on the UI
// thread, would otherwise load it in the middle of the sign-in. The store's jobs themselves
// stay on the UI thread: the keychain library runs all of them through one queue that is not
// made for several threads. The destructor waits for the loading, which does not block.
class CredentialLibraryWarmUp
{
public:
    CredentialLibraryWarmUp();
    ~CredentialLibraryWarmUp();
    CredentialLibraryWarmUp(const CredentialLibraryWarmUp &) = delete;
    CredentialLibraryWarmUp &operator=(const CredentialLibraryWarmUp &) = delete;

private:
    QThread *m_thread;
};
