// The client's decoding of a 10,000-row getResults answer into entities, next to Qt's JSON
// parse alone of the same bytes (the bytes are the stand-in service's own answer), and the
// cost of refusing an answer past the entity budget.

#include "HttpRequest.h"
#include "KeywordService.h"
#include "StandInData.h"
#include "core/datamodel/EntityClass.h"
#include "core/datamodel/ObservableList.h"
#include "core/service/JsonEntityDecoder.h"
#include "core/valueObjects/GetResultsResponse.h"

#include <QJsonDocument>
#include <benchmark/benchmark.h>

namespace {

const QByteArray &largeResultsAnswer()
{
    static const QByteArray body = [] {
        standin::KeywordService service;
        standin::HttpRequest request;
        request.method = "GET";
        request.target = "/api.json/orvane/2/keywords/"
            + QByteArray::number(standin::seed::largeResearchId)
            + "/results?user=" + standin::seed::demoUser + "&pass=" + standin::seed::demoPassword;
        request.version = "HTTP/1.1";
        return service.answer(request).body;
    }();
    return body;
}

void BM_DecodeResults(benchmark::State &state)
{
    const QByteArray &body = largeResultsAnswer();
    const datamodel::EntityClass &answerClass
        = valueObjects::GetResultsResponse::staticEntityClass();
    const JsonEntityDecoder &decoder = JsonEntityDecoder::shared();
    qsizetype rows = 0;
    for (auto _ : state) {
        datamodel::EntityPtr answer = decoder.decodeEntity(body, answerClass);
        rows = datamodel::listFromVariant(answer->value(0))->size();
        benchmark::DoNotOptimize(answer);
    }
    state.counters["rows"] = double(rows);
    state.SetBytesProcessed(state.iterations() * body.size());
}
BENCHMARK(BM_DecodeResults)->Unit(benchmark::kMillisecond);

// A million empty results (3 MB): refused once the entity budget is spent, long before a
// million entities are made.
void BM_RefuseMillionResults(benchmark::State &state)
{
    QByteArray rows = QByteArray("{},").repeated(1000000);
    rows.chop(1);
    const QByteArray body = R"({"success":true,"data":[)" + rows + "]}";
    const datamodel::EntityClass &answerClass
        = valueObjects::GetResultsResponse::staticEntityClass();
    for (auto _ : state) {
        if (JsonEntityDecoder::shared().decodeEntity(body, answerClass)) {
            state.SkipWithError("the answer was accepted");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}
BENCHMARK(BM_RefuseMillionResults)->Unit(benchmark::kMillisecond);

void BM_QJsonParseResults(benchmark::State &state)
{
    const QByteArray &body = largeResultsAnswer();
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(body);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}
BENCHMARK(BM_QJsonParseResults)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
