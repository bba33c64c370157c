#include "core/navigation/BrowserOpener.h"

#include <QDesktopServices>

BrowserOpener::BrowserOpener(QObject *parent)
    : QObject(parent)
{ }

bool BrowserOpener::open(const QUrl &url)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    m_openedUrls.append(url);
    const bool taken = m_recordOnly || QDesktopServices::openUrl(url);
    if (taken)
        emit opened(url);
    else
        emit refused(url);
    return taken;
}
