// The JSON reader into each answer entity of the keyword research service, and into the plain
// JSON value that delKeyword answers with: no input may crash, read out of bounds, hit
// undefined behaviour, leak, or take long.

#include "core/datamodel/EntityRegistry.h"
#include "core/service/JsonEntityDecoder.h"
#include "core/valueObjects/Entities.h"

#include <QByteArray>

#include <array>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::array<const datamodel::EntityClass *, 5> answers = [] {
        const datamodel::EntityRegistry &registry = valueObjects::entityRegistry();
        return std::array<const datamodel::EntityClass *, 5> {
            registry.find(QStringLiteral("valueObjects.GetKeywordsResponse")),
            registry.find(QStringLiteral("valueObjects.GetResultsResponse")),
            registry.find(QStringLiteral("valueObjects.AddKeywordResponse")),
            registry.find(QStringLiteral("valueObjects.GetAccountResponse")),
            nullptr, // delKeyword: the JSON value
        };
    }();
    // Not copied, and not followed by a NUL: a read past the end is caught.
    const QByteArray body
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const datamodel::EntityClass *answer : answers)
        JsonEntityDecoder::shared().decodeAnswer(body, answer);
    return 0;
}
