/*
 * Narrows a pop-up's rows to those whose label contains the typed text, and converts between shown
 * rows and rows of the collection. Typed text and labels both pass through searchKey(), which
 * removes accents and case, so a plain substring test is enough.
 */
#include "viewComponents/ListPopUpFilter.h"

#include "viewComponents/ListPopUpRows.h"

#include <algorithm>
#include <iterator>

ListPopUpFilter::ListPopUpFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{ }

void ListPopUpFilter::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    const QString key = searchKey(text.trimmed());
    // Different texts can share a key, such as "per" and "Per ", and then the rows need no new
    // filtering.
    if (key == m_searchKey)
        return;
    m_searchKey = key;
    invalidateFilter();
}

int ListPopUpFilter::collectionRow(int shownRow) const
{
    // A row outside the shown range gives an invalid index, which becomes -1.
    const QModelIndex shown = index(shownRow, 0);
    return shown.isValid() ? mapToSource(shown).row() : -1;
}

int ListPopUpFilter::shownRow(int collectionRow) const
{
    if (!sourceModel())
        return -1;
    const QModelIndex shown = mapFromSource(sourceModel()->index(collectionRow, 0));
    return shown.isValid() ? shown.row() : -1;
}

namespace {

// Letters that carry no separable accent, and typographic apostrophes and dashes, as a
// keyboard types them.
struct Plain
{
    char16_t letter;
    const char16_t *spelt;
};
constexpr Plain plainSpellings[] = {{u'ø', u"o"}, {u'Ø', u"o"}, {u'ł', u"l"}, {u'Ł', u"l"},
    {u'đ', u"d"}, {u'Đ', u"d"}, {u'ı', u"i"}, {u'ß', u"ss"}, {u'æ', u"ae"}, {u'Æ', u"ae"},
    {u'œ', u"oe"}, {u'Œ', u"oe"}, {u'\u2019', u"'"}, {u'\u02bc', u"'"}, {u'\u2010', u"-"},
    {u'\u2011', u"-"}, {u'\u2013', u"-"}};

} // namespace

QString ListPopUpFilter::searchKey(const QString &text)
{
    // Splits é into e and a combining accent, which the loop then drops: "Éire" becomes "eire".
    // Letters that do not split this way are looked up in the table: "Straße" becomes "strasse".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const auto plain = std::find_if(std::begin(plainSpellings), std::end(plainSpellings),
            [c](const Plain &p) { return p.letter == c.unicode(); });
        // The table's spellings are lower case already, so they skip the case folding.
        if (plain != std::end(plainSpellings))
            key += QStringView(plain->spelt);
        else
            key += c.toCaseFolded();
    }
    return key;
}

bool ListPopUpFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Also the case for a search of nothing but spaces, as the key is made from the trimmed text.
    if (m_searchKey.isEmpty())
        return true;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    const QString label = row.data(ListPopUpRows::LabelRole).toString();
    return searchKey(label).contains(m_searchKey);
}
