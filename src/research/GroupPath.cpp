#include "research/GroupPath.h"

#include <QCoreApplication>

namespace GroupPath {

QString shownText(const QStringList &groups, Qt::LayoutDirection direction)
{
    // Each name is isolated, so that its own script does not turn the order of the path: in
    // an Arabic screen a path of Latin names still reads from the right. The mark in front
    // gives the line the screen's direction, as only the separators are left outside the
    // names. The separator is mirrored to point left under a right-to-left direction.
    QString text(direction == Qt::RightToLeft ? QChar(0x200F) : QChar(0x200E));
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (i > 0)
            text += QStringLiteral(" \u203A ");
        text += QChar(0x2068) + groups.at(i) + QChar(0x2069);
    }
    return text;
}

QString spokenText(const QStringList &groups)
{
    return groups.join(QCoreApplication::translate("GroupPath", ", ",
        "between the names of the groups on the way to the open one, as a screen reader reads "
        "them"));
}

} // namespace GroupPath
