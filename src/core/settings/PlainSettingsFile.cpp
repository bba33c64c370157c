#include "core/settings/PlainSettingsFile.h"

#include <QFile>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <optional>

namespace {

// The keys of INI text, or nothing when QSettings finds it damaged. QSettings caches files by
// path and reports a damaged file only to its first reader in the process, so the text goes
// through a private snapshot whose status is its own.
std::optional<QVariantHash> parse(const QByteArray &bytes)
{
    QTemporaryFile snapshot;
    if (!snapshot.open() || snapshot.write(bytes) != bytes.size() || !snapshot.flush())
        return std::nullopt;
    const QSettings settings(snapshot.fileName(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    QVariantHash keys;
    for (const QString &key : settings.allKeys()) {
        if (PlainSettingsFile::isUsableKey(key))
            keys.insert(key, settings.value(key));
    }
    return keys;
}

// Calls visit(offset, line) for each line of the text, its line break included.
template<typename Visit>
void forEachLine(const QByteArray &bytes, Visit visit)
{
    for (qsizetype lineStart = 0; lineStart < bytes.size();) {
        const qsizetype newline = bytes.indexOf('\n', lineStart);
        const qsizetype lineEnd = newline < 0 ? bytes.size() : newline + 1;
        visit(lineStart, QByteArrayView(bytes).sliced(lineStart, lineEnd - lineStart));
        lineStart = lineEnd;
    }
}

// The text in pieces that each begin at a section header; the lines before the first header
// are a piece of their own (the general section).
QList<QByteArray> sections(const QByteArray &bytes)
{
    QList<QByteArray> pieces;
    qsizetype pieceStart = 0;
    forEachLine(bytes, [&](qsizetype lineStart, QByteArrayView line) {
        if (lineStart > pieceStart && line.trimmed().startsWith('[')) {
            pieces.append(bytes.mid(pieceStart, lineStart - pieceStart));
            pieceStart = lineStart;
        }
    });
    pieces.append(bytes.mid(pieceStart));
    return pieces;
}

} // namespace

PlainSettingsFile::PlainSettingsFile(const QString &path)
    : m_path(path)
{ }

SettingsFileContents PlainSettingsFile::read() const
{
    using State = SettingsFileContents::State;
    SettingsFileContents contents;
    QFile file(m_path);
    if (!file.exists())
        return contents;
    contents.state = State::Unreadable;
    if (!file.open(QIODevice::ReadOnly))
        return contents;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return contents;
    contents.holdsPassword = withoutPasswordLines(bytes).size() != bytes.size();
    // A crash can leave the end of a file filled with zero bytes: the text before them counts.
    qsizetype textEnd = bytes.size();
    while (textEnd > 0 && bytes.at(textEnd - 1) == '\0')
        --textEnd;
    const QByteArray text = bytes.left(textEnd);
    if (!looksLikeText(text))
        return contents; // binary bytes would read as junk keys
    if (std::optional<QVariantHash> keys = parse(text)) {
        contents.state = textEnd == bytes.size() ? State::Good : State::Damaged;
        contents.keys = *keys;
        if (contents.state == State::Good) // then it is replaced key by key, not kept aside
            contents.holdsPassword = keys->contains(QStringLiteral("password"));
        return contents;
    }
    // A damaged section costs its own keys only.
    contents.state = State::Damaged;
    for (const QByteArray &piece : sections(text)) {
        if (std::optional<QVariantHash> keys = parse(piece))
            contents.keys.insert(*keys);
    }
    return contents;
}

QVariantHash PlainSettingsFile::storeValues(const QVariantHash &flatKeys)
{
    QVariantHash values;
    QHash<QString, QVariantMap> groups;
    for (auto key = flatKeys.cbegin(); key != flatKeys.cend(); ++key) {
        const qsizetype slash = key.key().indexOf(QLatin1Char('/'));
        if (slash < 0)
            values.insert(key.key(), *key);
        else if (key.key().indexOf(QLatin1Char('/'), slash + 1) < 0)
            groups[key.key().left(slash)].insert(key.key().mid(slash + 1), *key);
    }
    // A group wins over a top-level key of the same name.
    for (auto group = groups.cbegin(); group != groups.cend(); ++group)
        values.insert(group.key(), *group);
    return values;
}

bool PlainSettingsFile::isUsableKey(const QString &key)
{
    return !key.isEmpty() && !key.split(QLatin1Char('/')).contains(QString());
}

bool PlainSettingsFile::looksLikeText(const QByteArray &bytes)
{
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return !utf8.hasError();
}

QByteArray PlainSettingsFile::withoutPasswordLines(const QByteArray &bytes)
{
    QByteArray kept;
    kept.reserve(bytes.size());
    forEachLine(bytes, [&](qsizetype, QByteArrayView line) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0 || line.first(equals).trimmed() != "password")
            kept.append(line);
    });
    return kept;
}
