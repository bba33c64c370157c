#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include <vector>

class Main;
class QQuickItem;
class Shell;

// Runs the app in this process on a feed and measures the news list: the peak growth of
// resident memory from the moment the news page is up and waiting for the feed until its
// rows are on screen (the feed must arrive late, see ListMeasurement::feedDelayMs), then the
// time of each frame while the list is moved from top to bottom at flick speed. What opening
// the page costs before the feed arrives is reported apart, as page_growth_mb, and the peak
// reached by the time the decoded answer is bound to the list as answer_growth_mb.
class ListMeasurement : public QObject
{
    Q_OBJECT

public:
    // How late the feed must arrive after the news tab is shown.
    static constexpr int feedDelayMs = 2000;

    explicit ListMeasurement(const QUrl &feedUrl, QObject *parent = nullptr);
    ~ListMeasurement() override;

    // Starts; finished() follows.
    void start();
    QJsonObject figures() const { return m_figures; }
    QString error() const { return m_error; }

signals:
    void finished(bool ok);

private:
    void showNews();
    void listed();
    void nextFrame();
    void frameDone();
    void fail(const QString &why);

    QUrl m_feedUrl;
    QTemporaryDir m_settings;
    Main *m_app = nullptr;
    Shell *m_shell = nullptr;
    QQuickItem *m_list = nullptr;
    long long m_baselineBytes = 0;
    bool m_flicking = false;
    bool m_done = false;
    QElapsedTimer m_frameClock;
    std::vector<double> m_frameMs;
    QJsonObject m_figures;
    QString m_error;
};
