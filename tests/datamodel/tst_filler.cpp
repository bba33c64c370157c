// Filling an entity through EntityFiller, as the decoders do: every write has the effect of
// the entity's typed setter, whoever observes the entity, and nothing is announced to nobody.

#include "core/datamodel/EntityFiller.h"
#include "core/datamodel/EntityListModel.h"
#include "core/datamodel/EntityMetadata.h"
#include "core/datamodel/ObservableList.h"
#include "core/valueObjects/Entities.h"

#include <QtTest>

#include <memory>

using namespace datamodel;

namespace {

// Writes the same values to two entities of one class, one through an EntityFiller and its twin
// through the entity's own index setters, and requires equal final values and equal logs. The data
// function combines two write sequences with four kinds of observer. For each row the test
// attaches a Watch to both twins, replays the sequence through fill() and set(), and compares. The
// Watch objects have to exist before the first write, and the filler goes out of scope before
// anything is compared. A second test checks that a list stored through the filler still reaches
// the validation state when it changes later.
enum class Observer { Nobody, Subscriber, ListRow, Validation };

// One write: the property by name and its new value (an invalid QVariant: null).
struct Write
{
    QString property;
    QVariant value;
};
using Writes = QList<Write>;

// Whatever observes the entity, with everything it has heard as text.
class Watch
{
public:
    // The callbacks below capture this, so a Watch has to stay at the address where it was built
    // for as long as the entity can change.
    Watch(const EntityPtr &entity, Observer observer)
    {
        switch (observer) {
        case Observer::Nobody:
            break;
        case Observer::Subscriber:
            m_subscription
                = entity->subscribe([this](const PropertyChangeEvent &event) { hear(event); });
            break;
        case Observer::ListRow:
            // A list of just this entity, so a change is reported for row 0 on both twins and the
            // two logs can be compared as text.
            m_rows = ObservableList::create({entityVariant(entity)});
            m_model = std::make_unique<EntityListModel>(&entity->entityClass());
            m_model->setList(m_rows);
            QObject::connect(m_model.get(), &QAbstractItemModel::dataChanged,
                [this](const QModelIndex &from, const QModelIndex &, const QList<int> &roles) {
                    // One entry a role, such as "row 0 icon". A signal with an empty role list,
                    // which in Qt stands for all roles, would leave no entry.
                    for (int role : roles)
                        heard << QStringLiteral("row %1 %2")
                                     .arg(from.row())
                                     .arg(QString::fromUtf8(m_model->roleNames().value(role)));
                });
            break;
        case Observer::Validation:
            entity->metadata()->isValid(); // the validation state now exists and must follow
            m_subscription = entity->metadata()->subscribe(
                [this](const PropertyChangeEvent &event) { hear(event); });
            break;
        }
    }

    // Declared before the subscription and the model, so it is destroyed after them and outlives
    // the callbacks that append to it.
    QStringList heard;

private:
    void hear(const PropertyChangeEvent &event)
    {
        heard << event.property + ": " + text(event.oldValue) + " -> " + text(event.newValue);
    }

    static QString text(const QVariant &value)
    {
        if (!value.isValid())
            return QStringLiteral("null");
        // QVariant::toString() converts a string list only if it has exactly one element; without
        // this branch a list of two would be logged as empty text.
        if (value.metaType() == QMetaType::fromType<QStringList>())
            return QLatin1Char('[') + value.toStringList().join(QLatin1String(", "))
                + QLatin1Char(']');
        return value.toString();
    }

    Subscription m_subscription;
    ListPtr m_rows;
    std::unique_ptr<EntityListModel> m_model;
};

// The property's declared kind picks the call, not the type held in the QVariant. set() makes the
// same choice with the same conversions, so a difference between the twins comes from the writer.
// For Text, an invalid value turns into a null QString, while "" stays empty but not null.
void fill(EntityFiller &filler, const EntityClass &entityClass, const Write &write)
{
    const int index = entityClass.indexOf(write.property);
    switch (entityClass.property(index).kind) {
    case PropertyKind::Int:
        filler.setInt(index, write.value.toInt());
        return;
    case PropertyKind::Boolean:
        filler.setBool(index, write.value.toBool());
        return;
    case PropertyKind::Text:
        filler.setText(index, write.value.toString());
        return;
    case PropertyKind::Entity:
        filler.setEntity(index, write.value.value<EntityPtr>());
        return;
    case PropertyKind::Collection:
        filler.setList(index, write.value.value<ListPtr>());
        return;
    }
}

void set(Entity &entity, const Write &write)
{
    const int index = entity.entityClass().indexOf(write.property);
    switch (entity.entityClass().property(index).kind) {
    case PropertyKind::Int:
        entity.setIntAt(index, write.value.toInt());
        return;
    case PropertyKind::Boolean:
        entity.setBoolAt(index, write.value.toBool());
        return;
    case PropertyKind::Text:
        entity.setTextAt(index, write.value.toString());
        return;
    case PropertyKind::Entity:
        entity.setEntityAt(index, write.value.value<EntityPtr>());
        return;
    case PropertyKind::Collection:
        entity.setListAt(index, write.value.value<ListPtr>());
        return;
    }
}

} // namespace

Q_DECLARE_METATYPE(Observer)
Q_DECLARE_METATYPE(Writes)

class FillerTest : public QObject
{
    Q_OBJECT

private slots:
    void fillsAsTheSettersDo_data();
    void fillsAsTheSettersDo();
    void filledCollectionIsFollowed();
};

void FillerTest::fillsAsTheSettersDo_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<Observer>("observer");
    QTest::addColumn<bool>("heard"); // whether the observer hears of these writes at all

    // Named so that the second cpc write can copy its characters into separate storage; a check
    // that compared data pointers instead of characters would take that write for a change.
    const QString price = QStringLiteral("0.85");
    // Equal values (the default 0, the same text in another string) change nothing; empty and
    // null texts differ.
    const Writes result {{"uid", 7}, {"uid", 7}, {"niche", 0}, {"icon", "icon_key"}, {"cpc", price},
        {"cpc", QString(price.constData(), price.size())}, {"keyword", ""}, {"keyword", QVariant()},
        {"competition", -3}};
    // complete goes to true, is repeated, and returns to false, its default. The final values
    // cannot show that it changed twice, so here the comparison of the logs does the work.
    const Writes keyword {{"complete", true}, {"complete", true}, {"group", ".."},
        {"keyword", "seo"}, {"complete", false}};
    const QList<std::pair<const char *, Observer>> observers {{"nobody", Observer::Nobody},
        {"subscriber", Observer::Subscriber}, {"list row", Observer::ListRow},
        {"validation", Observer::Validation}};
    for (const auto &[name, observer] : observers) {
        QTest::addRow("Result, %s", name)
            << "Result" << result << observer << (observer != Observer::Nobody);
        // A keyword has no validated property: its validation state never changes.
        QTest::addRow("Keyword, %s", name)
            << "Keyword" << keyword << observer
            << (observer != Observer::Nobody && observer != Observer::Validation);
    }
}

void FillerTest::fillsAsTheSettersDo()
{
    QFETCH(QString, entity);
    QFETCH(Writes, writes);
    QFETCH(Observer, observer);
    QFETCH(bool, heard);

    const EntityPtr filled = valueObjects::create(QLatin1String("valueObjects.") + entity);
    const EntityPtr set = valueObjects::create(QLatin1String("valueObjects.") + entity);
    Watch filledWatch(filled, observer);
    Watch setWatch(set, observer);
    {
        EntityFiller filler(*filled);
        for (const Write &write : writes)
            fill(filler, filled->entityClass(), write);
    }
    // The local entity named set hides the helper function, hence the :: in the call.
    for (const Write &write : writes)
        ::set(*set, write);

    QCOMPARE(filledWatch.heard, setWatch.heard);
    // Two empty logs are equal as well, so this checks separately that the observer heard
    // something exactly when the row says it should.
    QCOMPARE(!filledWatch.heard.isEmpty(), heard);
    for (int index = 0; index < filled->entityClass().propertyCount(); ++index) {
        QCOMPARE(filled->value(index).isValid(), set->value(index).isValid());
        QCOMPARE(filled->value(index), set->value(index));
    }
    // Unobserved, the entity has computed nothing either.
    QCOMPARE(filled->_cacheInitialized_isValid(), observer == Observer::Validation);
}

// A required collection stored through a filler is watched like one stored by its setter:
// the list's later changes reach the validation state.
void FillerTest::filledCollectionIsFollowed()
{
    const EntityPtr answer
        = valueObjects::create(QStringLiteral("valueObjects.GetKeywordsResponse"));
    const int data = answer->entityClass().indexOf(QStringLiteral("data"));
    const ListPtr list = ObservableList::create();
    {
        EntityFiller filler(*answer);
        filler.setList(data, list);
    }
    QVERIFY(answer->metadata()->isValid());
    // The counter is static and shared by the entities, so it is read after isValid() has run, and
    // just the difference is checked: one append, one more run.
    const quint64 runs = Entity::validationRoutineRuns();
    list->append(entityVariant(valueObjects::create(QStringLiteral("valueObjects.Keyword"))));
    QCOMPARE(Entity::validationRoutineRuns(), runs + 1);
}

QTEST_GUILESS_MAIN(FillerTest)
#include "tst_filler.moc"
