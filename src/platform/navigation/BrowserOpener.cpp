/*
 * Passes non-empty, valid URLs to the desktop's handler and records them.
 */
#include "platform/navigation/BrowserOpener.h"

#include <QDesktopServices>

BrowserOpener::BrowserOpener(QObject *parent)
    : QObject(parent)
{ }

void BrowserOpener::open(const QUrl &url)
{
    if (!url.isValid() || url.isEmpty())
        return;
    m_openedUrls.append(url);
    if (!m_recordOnly)
        QDesktopServices::openUrl(url);
    // Emitted in record-only mode too, and whatever openUrl returned.
    emit opened(url);
}
