/*
 * Records an address, hands it to the desktop and reports the outcome as return value and signal.
 */
#include "core/navigation/BrowserOpener.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

BrowserOpener::BrowserOpener(QObject *parent)
    : QObject(parent)
{ }

bool BrowserOpener::open(const QUrl &url)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    // Recorded before the attempt, so refused addresses are listed too; invalid ones return
    // earlier, without a signal.
    m_openedUrls.append(url);
    const bool taken = m_recordOnly || QDesktopServices::openUrl(url);
    if (taken)
        emit opened(url);
    else
        emit refused(url);
    return taken;
}

bool BrowserOpener::copyToClipboard(const QUrl &url)
{
    if (url.isEmpty() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    QGuiApplication::clipboard()->setText(url.toString(QUrl::FullyEncoded));
    return true;
}
