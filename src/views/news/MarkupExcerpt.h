#pragma once

#include <QString>
#include <QStringView>

// Plain text made from a feed item's markup, for a row's excerpt: tags dropped (with the
// content of script, style and similar elements), character references decoded, white space
// collapsed to single spaces and trimmed. Nothing in the markup is ever fetched or rendered;
// a "<" that starts no tag stays as text. The work is linear in what is read, and reading
// stops once maxLength characters are out; a cut text ends in an ellipsis.
namespace MarkupExcerpt {

inline constexpr int defaultMaxLength = 280;

QString fromMarkup(QStringView markup, int maxLength = defaultMaxLength);

// One character reference at the start of text ("&amp;", "&#233;", "&#x1F600;"): the
// characters it stands for and how many characters of text it took, or {QString(), 0} when
// text starts no reference this reader knows.
struct Reference
{
    QString characters;
    qsizetype length = 0;
};
Reference readReference(QStringView text);

} // namespace MarkupExcerpt
