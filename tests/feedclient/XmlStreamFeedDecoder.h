#pragma once

#include "platform/datamodel/DataModelTypes.h"
#include "services/braskrss/FeedEncoding.h"

#include <QByteArray>

// The feed decoder as it was over QXmlStreamReader, kept as the reference that FeedDecoder
// (over FeedXmlReader) is checked against: the same encoding step, pre-scan, limits, budget and
// mapping, with Qt's reader deciding what is well-formed; it gets the whole text at once, and
// its texts are not shared. Tests and the fuzz target only.
namespace XmlStreamFeedDecoder {

datamodel::EntityPtr decode(const QByteArray &body, bool *tooLarge = nullptr);
// Whether QXmlStreamReader, given the text as the decoder gives it, reads it to its end
// without an error, nesting no deeper than FeedDecoder::maxDepth and referring to no entity
// that is not declared.
bool readsWellFormed(const FeedEncoding::Text &text);

} // namespace XmlStreamFeedDecoder
