#pragma once

#include <QByteArrayView>

// Names as the feed's XML reader accepts them: those of XML 1.0 (fourth edition, Appendix B),
// whose letters and name characters QXmlStreamReader also checks element names against, and
// with the namespaces in XML rule of at most one colon (none in an NCName). The text is UTF-8;
// characters outside the Basic Multilingual Plane are no name characters in that edition.
namespace XmlNames {

// The longest name (in bytes) the reader takes: QXmlStreamReader refuses names of more than
// 4,096 characters, and no feed comes close.
inline constexpr qsizetype maxNameBytes = 4096;

bool isNcName(QByteArrayView utf8);
// An NCName, or two joined by one colon (prefix:local).
bool isQName(QByteArrayView utf8);

} // namespace XmlNames
