#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QMultiHash>
#include <QString>

// Lets equal texts of one property share one string while a feed is decoded: a feed repeats
// its categories, authors and flags on every item, and often its descriptions too, and each
// copy would cost its own UTF-16 storage. The values stay what they were: QString shares its
// storage implicitly and copies it on the first write.
//
// Each property remembers its first maxPerProperty distinct texts, and only those are shared:
// a property whose values never repeat (titles, links) costs no more than that, and looking a
// text up costs one hash of its UTF-8 bytes. A text met again is not even converted.
class SharedTexts
{
public:
    static constexpr qsizetype maxPerProperty = 64;

    // An equal text seen before for this property (the same string), else the text of these
    // UTF-8 bytes. A property is told apart by any key that is the same for each of its
    // occurrences.
    QString share(const void *property, QByteArrayView utf8);

private:
    // By the hash of their UTF-8 bytes.
    using Known = QMultiHash<size_t, QString>;
    QHash<const void *, Known> m_known;
};
