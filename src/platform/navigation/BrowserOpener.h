#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// The one way the app hands a web address to the system browser. In record-only mode (tests,
// screenshots) the address is only remembered.
class BrowserOpener : public QObject
{
    Q_OBJECT

public:
    explicit BrowserOpener(QObject *parent = nullptr);

    void open(const QUrl &url);

    bool recordOnly() const { return m_recordOnly; }
    void setRecordOnly(bool recordOnly) { m_recordOnly = recordOnly; }
    const QList<QUrl> &openedUrls() const { return m_openedUrls; }

signals:
    void opened(const QUrl &url);

private:
    bool m_recordOnly = false;
    QList<QUrl> m_openedUrls;
};
