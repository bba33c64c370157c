// Creating, filling and reading entities: time and heap per entity, and proof that an entity
// that is only filled and read runs no validation routine. Also the list model over 10,000
// rows: setting the list and reading every role of every row.
//
//   cmake --build <build> --target bench_entities && <build>/bench/entities/bench_entities

#include "CountingAllocator.h"

#include "core/datamodel/EntityListModel.h"
#include "core/datamodel/ObservableList.h"
#include "core/valueObjects/Entities.h"

#include "core/valueObjects/Keyword.h"
#include "core/valueObjects/Result.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <vector>

using valueObjects::Result;

namespace {

constexpr int entityCount = 100'000;
constexpr int rowCount = 10'000;

// The texts an answer would bring. Made before counting: the text payload belongs to the
// data, and implicit sharing lets every entity refer to these.
struct Texts
{
    QStringList icons {QStringLiteral("icon_key"), QStringLiteral("icon_ruby"), QStringLiteral("")};
    QStringList cpcs;
    QStringList keywords;

    Texts()
    {
        for (int i = 0; i < 100; ++i) {
            cpcs << QString::number(0.05 * i, 'f', 2);
            keywords << QStringLiteral("keyword research phrase %1").arg(i);
        }
    }
};

// Runs fill() for entityCount entities per iteration and reports the counters; the entities
// are destroyed outside the timed part.
template<class Fill>
void measureEntities(benchmark::State &state, Fill fill)
{
    const Texts texts;
    std::vector<datamodel::EntityPtr> entities;
    entities.reserve(entityCount);
    const quint64 runsBefore = datamodel::Entity::validationRoutineRuns();
    std::size_t bytes = 0, allocations = 0, rounds = 0;
    for (auto _ : state) {
        const CountingAllocator::Totals before = CountingAllocator::totals();
        qint64 checksum = 0;
        for (int i = 0; i < entityCount; ++i)
            checksum += fill(entities, texts, i);
        benchmark::DoNotOptimize(checksum);
        const CountingAllocator::Totals after = CountingAllocator::totals();
        bytes += after.bytesInUse() - before.bytesInUse();
        allocations += after.allocations - before.allocations;
        ++rounds;
        state.PauseTiming();
        entities.clear();
        state.ResumeTiming();
    }
    const double created = double(rounds) * entityCount;
    state.counters["ns_per_entity"] = benchmark::Counter(
        entityCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["bytes_per_entity"] = double(bytes) / created;
    state.counters["allocations_per_entity"] = double(allocations) / created;
    state.counters["validation_runs"]
        = double(datamodel::Entity::validationRoutineRuns() - runsBefore);
    state.counters["sizeof_entity"] = sizeof(Result);
    state.counters["sizeof_metadata"] = sizeof(valueObjects::_ResultEntityMetadata);
}

qint64 readResult(const Result &result)
{
    return result.uid() + result.monthlysearches() + result.niche() + result.competition()
        + result.icon().size() + result.cpc().size() + result.keyword().size();
}

// Typed setters, as a screen or a test would fill an entity.
void BM_CreateResults(benchmark::State &state)
{
    measureEntities(state, [](auto &entities, const Texts &texts, int i) {
        auto result = std::make_shared<Result>();
        result->setUid(i);
        result->setIcon(texts.icons[i % 3]);
        result->setMonthlysearches(i * 7);
        result->setCpc(texts.cpcs[i % 100]);
        result->setNiche(i % 101);
        result->setKeyword(texts.keywords[i % 100]);
        result->setCompetition(100 - i % 101);
        const qint64 read = readResult(*result);
        entities.push_back(std::move(result));
        return read;
    });
}
BENCHMARK(BM_CreateResults)->Unit(benchmark::kMillisecond);

// The decoders' path: the class found by type name once, positions looked up once, then
// create and write by position from variants, and read back generically.
void BM_CreateResultsByName(benchmark::State &state)
{
    const datamodel::EntityClass &cls = *valueObjects::entityRegistry().find("valueObjects.Result");
    const char *const names[]
        = {"uid", "icon", "monthlysearches", "cpc", "niche", "keyword", "competition"};
    std::vector<int> positions;
    for (const char *name : names)
        positions.push_back(cls.indexOf(QLatin1String(name)));
    measureEntities(state, [&](auto &entities, const Texts &texts, int i) {
        const datamodel::EntityPtr result = cls.create();
        result->setValue(positions[0], double(i)); // JSON numbers arrive as double
        result->setValue(positions[1], texts.icons[i % 3]);
        result->setValue(positions[2], double(i * 7));
        result->setValue(positions[3], texts.cpcs[i % 100]);
        result->setValue(positions[4], double(i % 101));
        result->setValue(positions[5], texts.keywords[i % 100]);
        result->setValue(positions[6], double(100 - i % 101));
        qint64 read = 0;
        for (int position : positions)
            read += result->value(position).isValid() ? 1 : 0;
        entities.push_back(result);
        return read;
    });
}
BENCHMARK(BM_CreateResultsByName)->Unit(benchmark::kMillisecond);

// For scale: the JSON parse alone of an answer with as many results as one iteration above
// creates; the decoder's budget is 1.5 times this, entities included.
void BM_ParseResultsJson(benchmark::State &state)
{
    QByteArray json = "{\"success\":true,\"data\":[";
    for (int i = 0; i < entityCount; ++i) {
        json += QStringLiteral("%1{\"uid\":%2,\"icon\":\"icon_key\",\"monthlysearches\":%3,"
                               "\"cpc\":\"0.%4\",\"niche\":%5,\"keyword\":\"keyword research "
                               "phrase %2\",\"competition\":%6}")
                    .arg(i ? "," : "")
                    .arg(i)
                    .arg(i * 7)
                    .arg(i % 100)
                    .arg(i % 101)
                    .arg(100 - i % 101)
                    .toUtf8();
    }
    json += "]}";
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(json));
    state.counters["ns_per_row"] = benchmark::Counter(
        entityCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParseResultsJson)->Unit(benchmark::kMillisecond);

datamodel::ListPtr keywordRows()
{
    const datamodel::ListPtr list = datamodel::ObservableList::create();
    QVariantList items;
    for (int i = 0; i < rowCount; ++i) {
        auto keyword = std::make_shared<valueObjects::Keyword>();
        keyword->setUid(i);
        keyword->setKeyword(QStringLiteral("keyword %1").arg(i));
        keyword->setComplete(i % 7 != 0);
        items.append(datamodel::entityVariant(keyword));
    }
    list->reset(items);
    return list;
}

// What handing an answer of 10,000 rows to a list view costs, following every row's entity.
void BM_ListModelSetList(benchmark::State &state)
{
    const datamodel::ListPtr rows = keywordRows();
    std::size_t bytes = 0, rounds = 0;
    for (auto _ : state) {
        const CountingAllocator::Totals before = CountingAllocator::totals();
        datamodel::EntityListModel model(&valueObjects::Keyword::staticEntityClass());
        model.setList(rows);
        bytes += CountingAllocator::totals().bytesInUse() - before.bytesInUse();
        ++rounds;
        state.PauseTiming();
        model.setList(nullptr);
        state.ResumeTiming();
    }
    state.counters["ns_per_row"] = benchmark::Counter(
        rowCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["bytes_per_row"] = double(bytes) / (double(rounds) * rowCount);
}
BENCHMARK(BM_ListModelSetList)->Unit(benchmark::kMicrosecond);

// data() as a view calls it: every role of every row.
void BM_ListModelData(benchmark::State &state)
{
    datamodel::EntityListModel model(&valueObjects::Keyword::staticEntityClass());
    model.setList(keywordRows());
    const QList<int> roles = model.roleNames().keys();
    for (auto _ : state) {
        qint64 sum = 0;
        for (int row = 0; row < rowCount; ++row) {
            const QModelIndex index = model.index(row);
            for (int role : roles)
                sum += model.data(index, role).isValid() ? 1 : 0;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["ns_per_call"] = benchmark::Counter(double(rowCount) * roles.size(),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ListModelData)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
