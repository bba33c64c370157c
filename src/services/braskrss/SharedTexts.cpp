#include "services/braskrss/SharedTexts.h"

#include <QAnyStringView>
#include <QStringDecoder>

namespace {

QString fromUtf8(QByteArrayView utf8)
{
    if (utf8.isEmpty()) // never null: an element that is there holds a text, if an empty one
        return QString(QLatin1StringView(""));
    // QString::fromUtf8() would take a U+FEFF in front for a byte order mark and drop it.
    QString text = utf8.startsWith("\xEF\xBB\xBF") ? QString(QStringDecoder(
                       QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(utf8))
                                                   : QString::fromUtf8(utf8);
    // Room for a character of several bytes in each unit would be kept with the entity.
    if (text.size() < utf8.size())
        text.squeeze();
    return text;
}

} // namespace

QString SharedTexts::share(const void *property, QByteArrayView utf8)
{
    Known &known = m_known[property];
    const size_t hash = qHash(utf8);
    for (auto found = known.constFind(hash); found != known.cend() && found.key() == hash;
         ++found) {
        if (QAnyStringView::equal(QUtf8StringView(utf8), *found))
            return *found;
    }
    QString text = fromUtf8(utf8);
    if (known.size() < maxPerProperty)
        known.insert(hash, text);
    return text;
}
