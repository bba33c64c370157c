#pragma once

#include <QByteArrayView>

// A quick pass over the raw bytes of an XML document (UTF-8, or any encoding that keeps
// ASCII as it is) that refuses, before QXmlStreamReader sees it, what would make that reader
// do far more than linear work or hold memory without bound:
//  - a tag with more attributes than a feed needs: the reader checks a tag's attributes
//    against each other (no two alike) in quadratic time, so tens of thousands of them would
//    hold the UI thread for seconds;
//  - more namespace declarations in scope at once (on the open elements) than a feed needs:
//    the reader looks each prefix up through every declaration in scope. A feed may declare
//    the same namespace again on each of thousands of elements; only the open ones count;
//  - elements nested deeper than maxDepth: the reader's stack of open elements has no limit;
//  - a document type declaration with an internal subset: QXmlStreamReader checks every
//    start tag against every attribute default declared there. A feed needs no internal
//    subset; a declaration that only names an external DTD is let through (that DTD is never
//    fetched).
//
// The pass reads markup as XML does, so that nothing can hide from it: processing
// instructions end at "?>", comments at "-->", CDATA sections at "]]>", and quoted values at
// their own quote. Markup that XML does not know ("<!" followed by anything else) is refused
// here too: the document is not well-formed anyway.
namespace TagScan {

inline constexpr int maxAttributesPerTag = 64;
inline constexpr int maxNamespaceDeclarations = 64;
inline constexpr int maxDepth = 256;

// True when the document keeps to the limits above.
bool withinLimits(QByteArrayView document, int maxAttributes = maxAttributesPerTag);

} // namespace TagScan
