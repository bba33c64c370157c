#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

// The short ASCII texts one answer has brought so far, each held once: a long list that sends
// the same icon name or price again and again keeps one copy of it. A text is its bytes and
// zeros after them in two words, so a look-up is a multiplication and two comparisons.
class ShortTextTable
{
public:
    // Longer texts rarely come twice.
    static constexpr qsizetype longestText = 16;
    // Past this many, new texts are made but not kept, so the table stays small.
    static constexpr int mostTexts = 4096;

    ShortTextTable() = default;
    ShortTextTable(const ShortTextTable &) = delete;
    ShortTextTable &operator=(const ShortTextTable &) = delete;

    // The text of `ascii` (at most longestText bytes of printable ASCII, as a JSON string
    // without escapes has them): the copy kept when it came before. `readable` is where the bytes
    // readable from ascii.data() on end; the table reads whole words when they lie within it.
    QString text(QByteArrayView ascii, const char *readable);

private:
    struct Key
    {
        quint64 low;
        quint64 high;
        friend bool operator==(const Key &, const Key &) = default;
    };
    struct Entry
    {
        Key key;
        QString text; // null while the entry is free
    };

    static Key keyOf(QByteArrayView ascii, const char *readable);
    static size_t hashOf(const Key &key);
    void grow();

    std::unique_ptr<Entry[]> m_entries;
    size_t m_mask = 0; // the capacity less one, a power of two less one
    int m_count = 0;
};
