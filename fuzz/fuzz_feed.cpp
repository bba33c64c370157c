// The news feed decoder, with its encoding check, its pre-scan and its XML reader: no input
// may crash, read out of bounds, hit undefined behaviour, leak, or take long. And the decoder
// must decide as the one over QXmlStreamReader (XmlStreamFeedDecoder) does: FeedXmlReader
// accepts a text exactly when QXmlStreamReader does, except where QXmlStreamReader lets
// through what XML does not allow (below), and the two decoders then give equal entity trees
// or refuse alike. A difference aborts with both verdicts.

#include "EntityComparison.h"
#include "XmlStreamFeedDecoder.h"
#include "services/braskrss/FeedDecoder.h"
#include "services/braskrss/FeedEncoding.h"
#include "services/braskrss/FeedXmlReader.h"
#include "services/braskrss/TagScan.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using Error = FeedXmlReader::Error;

struct Verdict
{
    Error error;
    qsizetype offset;
};

Verdict readAll(QByteArrayView text)
{
    FeedXmlReader reader(text, FeedDecoder::maxDepth);
    for (;;) {
        const FeedXmlReader::Token token = reader.next();
        if (token == FeedXmlReader::Token::EndOfDocument || token == FeedXmlReader::Token::Invalid)
            return {reader.error(), reader.errorOffset()};
    }
}

[[noreturn]] void fault(const char *what, const Verdict &verdict, const QString &detail = {})
{
    std::fprintf(stderr, "fuzz_feed: %s (FeedXmlReader: error %d at %lld) %s\n", what,
        int(verdict.error), static_cast<long long>(verdict.offset), qPrintable(detail));
    std::abort();
}

// Where QXmlStreamReader ends a name; a qualified name goes on past its colon.
bool isNameEnd(char c, bool qualified = true)
{
    return QByteArrayView(" \t\n\r&#'\"<>[]=%/;?!^|,()+*").contains(c) || (!qualified && c == ':');
}

// Whether the byte at is in a name that QXmlStreamReader does not check (nor its characters):
// it checks the names of elements, and the targets of processing instructions that hold
// data, and no other.
bool inNameLeftUnchecked(QByteArrayView text, qsizetype at)
{
    qsizetype start = at;
    while (start > 0 && !isNameEnd(text[start - 1]))
        --start;
    if ((start >= 1 && text[start - 1] == '<') || (start >= 2 && text.sliced(start - 2, 2) == "</"))
        return false;
    if (start >= 2 && text.sliced(start - 2, 2) == "<?") {
        qsizetype end = start;
        while (end < text.size() && !isNameEnd(text[end], false))
            ++end;
        return text.sliced(end).startsWith("?>");
    }
    return true;
}

// Whether the text ends in the first bytes of a character, which QXmlStreamReader, fed in
// pieces, keeps waiting for and never looks at.
bool endsInPartOfCharacter(QByteArrayView text, qsizetype offset)
{
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0xC2 || lead > 0xF4)
        return false;
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    for (qsizetype i = offset + 1; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return false;
    }
    return length > text.size() - offset && text.first(offset).isValidUtf8();
}

// The faults that QXmlStreamReader does not see, which the app's reader refuses: XML allows
// none of them (or they pass the app's own limits).
bool isBeyondQXmlStreamReader(QByteArrayView text, const Verdict &verdict)
{
    const qsizetype at = verdict.offset;
    const QByteArrayView rest = text.sliced(at);
    switch (verdict.error) {
    case Error::Name:
    case Error::ForbiddenCharacter: // its characters too
        return inNameLeftUnchecked(text, at);
    case Error::NameTooLong: // its limit counts characters, the app's bytes
        return true;
    case Error::DuplicateAttribute: // it lets a namespace be declared twice on one tag
        return rest.startsWith("xmlns");
    case Error::DocumentType: // a second document type declaration, or one after the root
        return rest.startsWith("<!DOCTYPE");
    case Error::XmlDeclaration: {
        // It reads the declaration's pseudo-attributes like attributes: references resolved,
        // namespace declarations, the same one twice.
        const QByteArrayView declaration = text.first(std::max<qsizetype>(text.indexOf("?>"), 0));
        return declaration.contains('&') || declaration.contains("xmlns")
            || declaration.indexOf("encoding") != declaration.lastIndexOf("encoding")
            || declaration.indexOf("standalone") != declaration.lastIndexOf("standalone");
    }
    case Error::CharacterReference: // it reads "&#x0x41;" as "A"
        return rest.startsWith("&#x0x") || rest.startsWith("&#x0X");
    case Error::NotUtf8:
        return endsInPartOfCharacter(text, at);
    case Error::OutsideRoot: // it takes a U+FEFF in front for a byte order mark, even a second
        return at == 0 && text.startsWith("\xEF\xBB\xBF");
    case Error::UndeclaredEntity:
        // With an external DTD, it keeps a reference to an unknown entity in an attribute
        // value as it stands; the app refuses any entity but the predefined ones.
        return text.contains("<!DOCTYPE");
    default:
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    bool tooLarge = false;
    bool referenceTooLarge = false;
    const datamodel::EntityPtr decoded = FeedDecoder::decode(body, &tooLarge);
    const datamodel::EntityPtr reference = XmlStreamFeedDecoder::decode(body, &referenceTooLarge);

    // Both decoders share the encoding step and the pre-scan; past them, the readers decide.
    const std::optional<FeedEncoding::Text> text = FeedEncoding::toUtf8(body);
    if (!text || !TagScan::withinLimits(text->utf8)) {
        if (decoded || reference)
            fault("accepted a text the encoding step or the pre-scan refuses", {});
        return 0;
    }
    const Verdict verdict = readAll(text->utf8);
    const bool readerAccepts = verdict.error == Error::None;
    const bool qtAccepts = XmlStreamFeedDecoder::readsWellFormed(*text);
    if (readerAccepts && !qtAccepts)
        fault("accepted a text QXmlStreamReader refuses", verdict);
    if (!readerAccepts && qtAccepts && !isBeyondQXmlStreamReader(text->utf8, verdict))
        fault("refused a text QXmlStreamReader accepts", verdict);

    if (decoded && reference) {
        const QString difference = entityDifference(*decoded, *reference);
        if (!difference.isEmpty())
            fault("decoded otherwise than the reference", verdict, difference);
    } else if (decoded) {
        fault("decoded what the reference refuses", verdict);
    } else if (reference && readerAccepts) {
        fault("refused what the reference decodes", verdict);
    } else if (!reference && readerAccepts && qtAccepts && tooLarge != referenceTooLarge) {
        fault("refused otherwise than the reference (too large or unreadable)", verdict);
    }
    return 0;
}
