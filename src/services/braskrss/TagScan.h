#pragma once

#include <QByteArray>

// A quick pass over the raw bytes of an XML document that finds the largest number of
// attributes on one tag. The XML reader checks a tag's attributes against each other in
// quadratic time, so a tag with tens of thousands of them would hold the UI thread for
// minutes; a feed never needs more than a handful.
namespace TagScan {

inline constexpr int maxAttributesPerTag = 256;

// True when no tag has more than maxAttributes attributes. Comments, CDATA sections and
// processing instructions are skipped, and so is the text between tags.
bool attributesWithinLimit(const QByteArray &document, int maxAttributes = maxAttributesPerTag);

} // namespace TagScan
