// The news feed decoder, with its encoding check and its pre-scan: no input may crash, read
// out of bounds, hit undefined behaviour, leak, or take long.

#include "services/braskrss/FeedDecoder.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    FeedDecoder::decode(body);
    return 0;
}
