// The feed decoder against a bare QXmlStreamReader pass over the same 1,000-item feed (the
// decoder, with its encoding check, pre-scan and mapping around that reader, should take at
// most 1.3 times as long: compare the medians of one run, --benchmark_repetitions=5), and how
// refusing entity bombs, attribute floods (hidden behind a processing instruction, as DTD
// defaults, or in UTF-32) and a million empty items costs neither much time nor memory.

#include "FeedFixtures.h"
#include "core/datamodel/Entity.h"
#include "core/datamodel/ObservableList.h"
#include "news/client/FeedDecoder.h"

#include <QXmlStreamReader>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int feedItems = 1000;

const QByteArray &thousandItemFeed()
{
    static const QByteArray feed = FeedFixtures::generatedFeed(feedItems);
    return feed;
}

qsizetype decodedItems(const datamodel::EntityPtr &feed)
{
    const datamodel::Entity *channel
        = datamodel::entityFromVariant(feed->value(QStringLiteral("channel")));
    const datamodel::ObservableList *items
        = channel ? datamodel::listFromVariant(channel->value(QStringLiteral("item"))) : nullptr;
    return items ? items->size() : 0;
}

long peakResidentKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// peak_rss_growth_kB: how far the process's peak resident memory rose while refusing. These
// run first, before a decoded feed has raised the peak.
void refuse(benchmark::State &state, const QByteArray &document)
{
    const long peakBefore = peakResidentKb();
    for (auto _ : state) {
        if (FeedDecoder::decode(document)) {
            state.SkipWithError("the document was accepted");
            break;
        }
    }
    state.counters["peak_rss_growth_kB"] = double(peakResidentKb() - peakBefore);
    state.SetBytesProcessed(state.iterations() * document.size());
}

void BM_RefuseBillionLaughs(benchmark::State &state)
{
    refuse(state, FeedFixtures::billionLaughs());
}
BENCHMARK(BM_RefuseBillionLaughs)->Unit(benchmark::kMicrosecond);

void BM_RefuseParameterEntityFlood(benchmark::State &state)
{
    refuse(state, FeedFixtures::parameterEntityFlood());
}
BENCHMARK(BM_RefuseParameterEntityFlood)->Unit(benchmark::kMicrosecond);

void BM_RefuseHiddenAttributeFlood(benchmark::State &state)
{
    refuse(state, FeedFixtures::attributeFloodBehind("<?x > <!-- ?>", 90000));
}
BENCHMARK(BM_RefuseHiddenAttributeFlood)->Unit(benchmark::kMicrosecond);

void BM_RefuseAttributeDefaults(benchmark::State &state)
{
    refuse(state, FeedFixtures::attributeDefaultsFlood(32000));
}
BENCHMARK(BM_RefuseAttributeDefaults)->Unit(benchmark::kMicrosecond);

// An answer at the size limit (16 MiB) in UTF-32, whose bytes read as ASCII would hide the
// attributes from the pre-scan.
void BM_RefuseUtf32AttributeFlood(benchmark::State &state)
{
    QByteArray document = FeedFixtures::utf32(
        FeedFixtures::quoteHidingAttributeFlood(450000), QSysInfo::BigEndian, false);
    refuse(state, document.left(16 * 1024 * 1024));
}
BENCHMARK(BM_RefuseUtf32AttributeFlood)->Unit(benchmark::kMicrosecond);

// 16 MiB of empty elements that each declare as many namespaces as may be in scope, against
// as many plain attributes: declarations cost the reader more than attributes, but only those
// in scope are looked through.
QByteArray elementsWith(const QByteArray &attributePrefix)
{
    QByteArray tag = "<x";
    for (int i = 0; i < 57; ++i) // with the seven of the root, as many as may be in scope
        tag += " " + attributePrefix + QByteArray::number(i) + "=\"urn:x\"";
    tag += "/>";
    QByteArray xml = "<rss version=\"2.0\"" + FeedFixtures::usualNamespaces + "><channel>";
    xml += tag.repeated(16 * 1024 * 1024 / tag.size());
    return xml + "</channel></rss>";
}

void decode(benchmark::State &state, const QByteArray &document)
{
    for (auto _ : state) {
        datamodel::EntityPtr decoded = FeedDecoder::decode(document);
        if (!decoded) {
            state.SkipWithError("the document was refused");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * document.size());
}

void BM_DecodeNamespaceDeclarationsInScope(benchmark::State &state)
{
    decode(state, elementsWith("xmlns:p"));
}
BENCHMARK(BM_DecodeNamespaceDeclarationsInScope)->Unit(benchmark::kMillisecond);

void BM_DecodeAsManyPlainAttributes(benchmark::State &state)
{
    decode(state, elementsWith("a"));
}
BENCHMARK(BM_DecodeAsManyPlainAttributes)->Unit(benchmark::kMillisecond);

void BM_RefuseMillionItems(benchmark::State &state)
{
    refuse(state, FeedFixtures::emptyItems(1000000));
}
BENCHMARK(BM_RefuseMillionItems)->Unit(benchmark::kMillisecond);

void BM_DecodeFeed(benchmark::State &state)
{
    const QByteArray &feed = thousandItemFeed();
    if (const auto decoded = FeedDecoder::decode(feed);
        !decoded || decodedItems(decoded) != feedItems)
        state.SkipWithError("the generated feed does not decode");
    for (auto _ : state) {
        // Decoded and freed again, as a reload of the news list does.
        datamodel::EntityPtr decoded = FeedDecoder::decode(feed);
        benchmark::DoNotOptimize(decoded.get());
    }
    state.SetBytesProcessed(state.iterations() * feed.size());
}
BENCHMARK(BM_DecodeFeed)->Unit(benchmark::kMillisecond);

void BM_QXmlScanFeed(benchmark::State &state)
{
    const QByteArray &feed = thousandItemFeed();
    for (auto _ : state) {
        QXmlStreamReader reader(feed);
        while (!reader.atEnd())
            reader.readNext();
        benchmark::DoNotOptimize(reader.hasError());
    }
    state.SetBytesProcessed(state.iterations() * feed.size());
}
BENCHMARK(BM_QXmlScanFeed)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
