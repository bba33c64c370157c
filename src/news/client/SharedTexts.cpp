#include "news/client/SharedTexts.h"

using namespace Qt::Literals::StringLiterals;

QString SharedTexts::share(const void *property, QStringView text)
{
    Known &known = m_known[property];
    const size_t hash = qHash(text);
    for (auto found = known.constFind(hash); found != known.cend() && found.key() == hash;
         ++found) {
        if (*found == text)
            return *found;
    }
    // Never null: an element that is there holds a text, if an empty one.
    QString copy = text.isEmpty() ? QString(""_L1) : text.toString();
    if (known.size() < maxPerProperty)
        known.insert(hash, copy);
    return copy;
}
