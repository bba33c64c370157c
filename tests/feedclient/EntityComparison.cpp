/*
 * Finds the first difference between two entity trees and words it as a path with both values.
 * entityDifference() walks the properties and valueDifference() compares one pair, each calling
 * the other for nested entities. List indexes are added to the path on the way down, the names of
 * enclosing properties on the way back, and an empty text means no difference.
 */
#include "EntityComparison.h"

#include "EntityDump.h"
#include "core/datamodel/Entity.h"
#include "core/datamodel/EntityClass.h"
#include "core/datamodel/ObservableList.h"

namespace {

QString describe(const QVariant &value)
{
    // dumpValue() would print a null text as "", the same as an empty one, and the message would
    // show two equal values.
    if (value.metaType() == QMetaType::fromType<QString>() && value.toString().isNull())
        return QStringLiteral("null text");
    return value.isValid() ? dumpValue(value) : QStringLiteral("nothing");
}

QString valueDifference(const QVariant &left, const QVariant &right, const QString &path)
{
    const datamodel::Entity *leftEntity = datamodel::entityFromVariant(left);
    const datamodel::Entity *rightEntity = datamodel::entityFromVariant(right);
    if (leftEntity && rightEntity) {
        const QString difference = entityDifference(*leftEntity, *rightEntity);
        return difference.isEmpty() ? QString() : path + u'.' + difference;
    }
    const datamodel::ObservableList *leftList = datamodel::listFromVariant(left);
    const datamodel::ObservableList *rightList = datamodel::listFromVariant(right);
    if (leftList && rightList) {
        // Settled before the loop, which uses one index for both lists.
        if (leftList->size() != rightList->size())
            return path
                + QStringLiteral(": %1 items against %2")
                      .arg(leftList->size())
                      .arg(rightList->size());
        for (qsizetype i = 0; i < leftList->size(); ++i) {
            const QString difference = valueDifference(leftList->items().at(i),
                rightList->items().at(i), path + QStringLiteral("[%1]").arg(i));
            if (!difference.isEmpty())
                return difference;
        }
        return {};
    }
    // Types are compared first because QVariant finds an int 1 and a double 1.0 equal. The
    // isNull() check is needed because QString finds null and empty equal.
    const bool same = left.metaType() == right.metaType() && left == right
        && left.toString().isNull() == right.toString().isNull();
    // An entity or list that gets this far has no counterpart of its own kind on the other side,
    // so it counts as different.
    if (same && !leftEntity && !rightEntity && !leftList && !rightList)
        return {};
    return path + QStringLiteral(": ") + describe(left) + QStringLiteral(" against ")
        + describe(right);
}

} // namespace

QString entityDifference(const datamodel::Entity &left, const datamodel::Entity &right)
{
    const datamodel::EntityClass &entityClass = left.entityClass();
    // Compared by address. Past this point index i means the same property on both sides.
    if (&entityClass != &right.entityClass())
        return entityClass.entityName() + QStringLiteral(" against ")
            + right.entityClass().entityName();
    for (int i = 0; i < entityClass.propertyCount(); ++i) {
        const QString difference
            = valueDifference(left.value(i), right.value(i), entityClass.property(i).name);
        if (!difference.isEmpty())
            return difference;
    }
    return {};
}
