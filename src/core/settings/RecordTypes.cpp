/*
 * Walks a gadget's properties through Qt's meta-object system, so a record type needs no
 * conversion code of its own. Storing finds the tag by type id and restoring finds the type by
 * tag, from two tables that registerAlias fills together.
 */
#include "core/settings/RecordTypes.h"

#include <QMetaObject>
#include <QMetaProperty>

namespace {

const QMetaObject *gadgetMetaObject(QMetaType type)
{
    return type.flags().testFlag(QMetaType::IsGadget) ? type.metaObject() : nullptr;
}

} // namespace

bool RecordTypes::registerAlias(const QString &tag, QMetaType type)
{
    const QMetaObject *meta = gadgetMetaObject(type);
    // toStored inserts the tag last, so a property named "type" would lose its value to it.
    if (!meta || tag.isEmpty() || meta->indexOfProperty(tagKey.toLatin1().constData()) >= 0)
        return false;
    m_typeByTag.insert(tag, type);
    m_tagByTypeId.insert(type.id(), tag);
    return true;
}

QVariant RecordTypes::toStored(const QVariant &value) const
{
    const QMetaObject *meta = gadgetMetaObject(value.metaType());
    if (!meta)
        return value;
    QVariantMap fields;
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        fields.insert(
            QString::fromLatin1(property.name()), property.readOnGadget(value.constData()));
    }
    fields.insert(tagKey,
        m_tagByTypeId.value(value.metaType().id(), QString::fromLatin1(value.metaType().name())));
    return fields;
}

QVariant RecordTypes::fromStored(const QVariant &stored) const
{
    if (stored.metaType().id() != QMetaType::QVariantMap)
        return stored;
    const QVariantMap fields = stored.toMap();
    // A missing or unknown tag gives an invalid QMetaType, which has no meta-object, so the map is
    // returned as it came.
    const QMetaType type = m_typeByTag.value(fields.value(tagKey).toString());
    const QMetaObject *meta = gadgetMetaObject(type);
    if (!meta)
        return stored;
    QVariant record(type);
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const auto field = fields.constFind(QString::fromLatin1(property.name()));
        // A value read from the INI file can be text: writeOnGadget converts it, such as "5" to 5
        // for an int property.
        if (field != fields.constEnd())
            property.writeOnGadget(record.data(), *field);
    }
    return record;
}
