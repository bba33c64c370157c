#pragma once

#include <QHash>
#include <QMultiHash>
#include <QString>
#include <QStringView>

// Lets equal texts of one property share one string while a feed is decoded: a feed repeats
// its categories, authors and flags on every item, and often its descriptions too, and each
// copy would cost its own storage. The values stay what they were: QString shares its storage
// implicitly and copies it on the first write.
//
// Each property remembers its first maxPerProperty distinct texts, and only those are shared:
// a property whose values never repeat (titles, links) costs no more than that, and looking a
// text up costs one hash of it. A text met again is not even copied.
class SharedTexts
{
public:
    static constexpr qsizetype maxPerProperty = 64;

    // An equal text seen before for this property (the same string), else a copy of text. A
    // property is told apart by any key that is the same for each of its occurrences.
    QString share(const void *property, QStringView text);

private:
    // By the hash of their characters.
    using Known = QMultiHash<size_t, QString>;
    QHash<const void *, Known> m_known;
};
