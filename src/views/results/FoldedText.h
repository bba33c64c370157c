#pragma once

#include <QString>

// Text as a search compares it: without accents and letter case, so that "creme" finds
// "Crème" and "LODZ" finds "Łódź". Only for matching; never shown.
namespace FoldedText {

QString fold(const QString &text);

} // namespace FoldedText
