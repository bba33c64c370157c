#pragma once

#include <QString>

// Text as a search compares it: without accents and letter case, so that "creme" finds
// "Crème" and "LODZ" finds "Łódź", with typographic apostrophes and dashes as a keyboard types
// them. Only for matching; never shown. The results' filter and the picker's search share it.
namespace FoldedText {

QString fold(const QString &text);

} // namespace FoldedText
