#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

// The line under the title bar that names the open group by the groups opened to reach it,
// outermost first.
namespace GroupPath {

// "Gardening › Roses", read in the screen's direction: under a right-to-left language the
// outermost group stands at the right, whatever the script of the names.
QString shownText(const QStringList &groups, Qt::LayoutDirection direction);
// "Gardening, Roses", as a screen reader reads the line.
QString spokenText(const QStringList &groups);

} // namespace GroupPath
