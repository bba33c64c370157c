#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// The one way the app hands a web address to the system browser. In record-only mode (tests,
// screenshots) the address is only remembered and counts as opened.
class BrowserOpener : public QObject
{
    Q_OBJECT

public:
    explicit BrowserOpener(QObject *parent = nullptr);

    // Whether a browser took the address; the platform says so (a device without a browser,
    // or a platform that cannot start one, refuses it).
    bool open(const QUrl &url);

    bool recordOnly() const { return m_recordOnly; }
    void setRecordOnly(bool recordOnly) { m_recordOnly = recordOnly; }
    // Puts the address on the clipboard, for a page that no browser opened. False where the
    // process has no clipboard (no GUI).
    static bool copyToClipboard(const QUrl &url);

    // Every address handed on, whether or not a browser took it.
    const QList<QUrl> &openedUrls() const { return m_openedUrls; }

signals:
    void opened(const QUrl &url);
    // No browser took the address.
    void refused(const QUrl &url);

private:
    bool m_recordOnly = false;
    QList<QUrl> m_openedUrls;
};
