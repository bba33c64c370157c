#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

template<typename T>
class QFutureWatcher;

// Saves files into the user's downloads folder, on a worker thread so that the UI never waits
// on the disk. A file's name is made from a text of the user's or the service's (safeName), and
// an existing file is never written over: "name.csv" is taken, so "name (2).csv" is used.
class DownloadSaver : public QObject
{
    Q_OBJECT

public:
    enum class Failure { NoFolder, FolderNotWritable, WriteFailed };
    // What one save came to: the path of the new file, or why there is none.
    struct Outcome
    {
        QString path;
        std::optional<Failure> failure;
    };

    // Into this folder; empty for the platform's downloads folder.
    explicit DownloadSaver(const QString &folder, QObject *parent = nullptr);
    ~DownloadSaver() override;

    // The folder files go into (empty when the platform has none).
    QString folder() const { return m_folder; }
    bool isBusy() const { return m_watcher != nullptr; }
    // Saves the bytes under a name made from `wanted` with the suffix (".csv"); reports with
    // saved() or failed(). A save under way makes another wait for nothing: it is refused.
    bool save(const QString &wanted, const QString &suffix, const QByteArray &bytes);
    // Hands each piece `put` is given to the thread that writes the file, which writes it
    // while the next ones are made; `produce` runs here, before save() returns. `put` is false
    // once the file has failed (nothing more needs making). The file only takes its name when
    // every piece is written: a failed save leaves no file, not even a part of one.
    using Put = std::function<bool(QByteArray piece)>;
    bool save(const QString &wanted, const QString &suffix,
        const std::function<void(const Put &put)> &produce);

    // A file name made from a text: no path separators or characters that file systems
    // refuse, no control characters, no leading dots or spaces, at most maxLength characters
    // (cut between whole characters) and never empty ("fallback" stands in).
    static QString safeName(const QString &wanted, const QString &fallback);
    static constexpr int maxLength = 64;

signals:
    void saved(const QString &path);
    void failed(DownloadSaver::Failure failure);

private:
    void report();

    QString m_folder;
    QFutureWatcher<Outcome> *m_watcher = nullptr;
};
