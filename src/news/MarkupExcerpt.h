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

} // namespace MarkupExcerpt
