// The news feed decoder, with its encoding check, its pre-scan and QXmlStreamReader: no input
// may crash, read out of bounds, hit undefined behaviour, leak, or take long. And its verdict
// must hold: the same body decodes the same a second time (nothing of one call leaks into the
// next), and decodeAnswer() refuses exactly what decode() refuses, as too large exactly when
// decode() ran out of budget. A difference aborts with what differed.

#include "EntityComparison.h"
#include "core/datamodel/Entity.h"
#include "news/client/FeedDecoder.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fault(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "fuzz_feed: %s %s\n", what, qPrintable(detail));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    bool tooLarge = false;
    const datamodel::EntityPtr decoded = FeedDecoder::decode(body, &tooLarge);

    // A copy of its own, so that nothing the first call kept can point into the same bytes.
    const QByteArray copy(reinterpret_cast<const char *>(data), qsizetype(size));
    bool againTooLarge = false;
    const datamodel::EntityPtr again = FeedDecoder::decode(copy, &againTooLarge);
    if (bool(decoded) != bool(again) || tooLarge != againTooLarge)
        fault("decided otherwise the second time");
    if (decoded) {
        const QString difference = entityDifference(*decoded, *again);
        if (!difference.isEmpty())
            fault("decoded otherwise the second time:", difference);
    }

    const DecodedAnswer answer = FeedDecoder::decodeAnswer(body);
    const CallFault *refusal = refusalOf(answer);
    if (bool(refusal) == bool(decoded))
        fault(decoded ? "refused as an answer what it decodes" : "answered what it refuses");
    if (refusal && (refusal->kind == CallFault::Kind::AnswerTooLarge) != tooLarge)
        fault("refused the answer for another reason than the decoding");
    return 0;
}
