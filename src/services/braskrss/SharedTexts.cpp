/*
 * Looks each text up in its property's set; a full set still finds matches but takes no more.
 */
#include "services/braskrss/SharedTexts.h"

QString SharedTexts::share(const void *property, const QString &text)
{
    QSet<QString> &known = m_known[property];
    if (const auto found = known.constFind(text); found != known.cend())
        return *found;
    if (known.size() < maxPerProperty)
        known.insert(text);
    return text;
}
