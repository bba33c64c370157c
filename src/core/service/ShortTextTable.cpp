/*
 * Keeps one shared QString per short text in an open-addressing hash table. A text is packed into
 * a two-word key, whose hash gives the first slot to try; later slots follow in turn until the key
 * or a free entry is found. The table grows before it is more than half full, so a search always
 * meets a free entry.
 */
#include "core/service/ShortTextTable.h"

#include <QtEndian>

#include <cstring>

namespace {

// Little-endian loads: byte i of the text is byte i of the word.
quint64 loadWord(const char *p)
{
    return qFromLittleEndian<quint64>(p);
}

// The low `bytes` bytes of word (0 <= bytes <= 8).
quint64 lowBytes(quint64 word, qsizetype bytes)
{
    // Eight bytes are a case of their own because a shift by 64 is undefined; three bytes give the
    // mask 0xFFFFFF.
    return bytes >= 8 ? word : word & ((quint64(1) << (8 * bytes)) - 1);
}

} // namespace

ShortTextTable::Key ShortTextTable::keyOf(QByteArrayView ascii, const char *readable)
{
    const qsizetype size = ascii.size();
    Q_ASSERT(size <= longestText);
    const char *p = ascii.data();
    quint64 low = 0, high = 0;
    // Bytes behind the text may be loaded too and are masked off; near the end of the input, a
    // zeroed copy is used.
    if (readable - p >= 16) {
        low = lowBytes(loadWord(p), size);
        high = size > 8 ? lowBytes(loadWord(p + 8), size - 8) : 0;
    } else {
        char bytes[16] = {};
        std::memcpy(bytes, p, size_t(size));
        low = loadWord(bytes);
        high = loadWord(bytes + 8);
    }
    // No text has a NUL byte, so the zeros after its end tell its length.
    return {low, high};
}

size_t ShortTextTable::hashOf(const Key &key)
{
    const quint64 mixed = (key.low * 0x9E3779B97F4A7C15ULL)
        ^ ((key.high ^ (key.high >> 29)) * 0xC2B2AE3D27D4EB4FULL);
    // Folds the upper half into the low bits, which the mask selects.
    return size_t(mixed ^ (mixed >> 32));
}

QString ShortTextTable::text(QByteArrayView ascii, const char *readable)
{
    const Key key = keyOf(ascii, readable);
    if (m_entries) {
        for (size_t i = hashOf(key) & m_mask;; i = (i + 1) & m_mask) {
            Entry &entry = m_entries[i];
            if (entry.text.isNull())
                break;
            if (entry.key == key)
                return entry.text;
        }
    }
    QString made = QString::fromLatin1(ascii);
    if (m_count < mostTexts) {
        // With 64 entries, the 33rd text makes it grow.
        if (size_t(m_count + 1) * 2 > m_mask + 1)
            grow();
        size_t i = hashOf(key) & m_mask;
        while (!m_entries[i].text.isNull())
            i = (i + 1) & m_mask;
        m_entries[i] = {key, made};
        ++m_count;
    }
    return made;
}

void ShortTextTable::grow()
{
    const size_t capacity = m_entries ? 2 * (m_mask + 1) : 64;
    std::unique_ptr<Entry[]> old = std::exchange(m_entries, std::make_unique<Entry[]>(capacity));
    const size_t oldCapacity = old ? m_mask + 1 : 0;
    m_mask = capacity - 1;
    for (size_t j = 0; j < oldCapacity; ++j) {
        Entry &entry = old[j];
        if (entry.text.isNull())
            continue;
        // The slot depends on the mask, so entries are placed anew.
        size_t i = hashOf(entry.key) & m_mask;
        while (!m_entries[i].text.isNull())
            i = (i + 1) & m_mask;
        m_entries[i] = std::move(entry);
    }
}
