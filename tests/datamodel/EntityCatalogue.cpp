/*
 * Turns the parsed entity schema into plain lists of names, type names and validation messages
 * that generated classes can be compared with. The first call to expectedEntities() reads and
 * parses the schema file and maps each declaration; later calls, and the lookup by name, share
 * that one list. A schema file that can't be opened, or an unknown entity name, ends the process
 * through qFatal instead of giving an empty result.
 */
#include "EntityCatalogue.h"

#include "Schema.h"

#include <QFile>

namespace {

// The type names the metadata gives each kind of the schema.
QString typeOf(const Property &property, const QString &nameSpace)
{
    switch (property.kind) {
    case Kind::Int:
        return QStringLiteral("int");
    case Kind::Boolean:
        return QStringLiteral("Boolean");
    case Kind::Text:
        return QStringLiteral("String");
    case Kind::Entity:
        return nameSpace + u'.' + QString::fromStdString(property.target);
    // The list class is the same whatever the list holds; collectionBaseOf() tells the element
    // type.
    case Kind::Collection:
        return QStringLiteral("datamodel.ObservableList");
    }
    // Reached only by a kind without a case above, which then gets an empty type name.
    return {};
}

QString collectionBaseOf(const Property &property, const QString &nameSpace)
{
    // Empty marks a property that is no collection, and collectionNames() relies on that.
    if (property.kind != Kind::Collection)
        return {};
    return property.entityList() ? nameSpace + u'.' + QString::fromStdString(property.target)
                                 : QStringLiteral("String");
}

// The entities as the schema declares them, read by the generator's own reader: what the
// generated classes must answer. A new entity is covered once it is in the schema.
QList<ExpectedEntity> build()
{
    QFile file(QStringLiteral(ORVANE_ENTITY_SCHEMA));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", ORVANE_ENTITY_SCHEMA);
    const Schema schema = parseSchema(file.readAll().toStdString());
    const QString nameSpace = QString::fromStdString(schema.nameSpace);
    QList<ExpectedEntity> entities;
    for (const EntityDecl &declared : schema.entities) {
        ExpectedEntity entity;
        entity.name = QString::fromStdString(declared.name);
        for (const std::string &related : declared.related)
            entity.related << QString::fromStdString(related);
        for (const Property &property : declared.properties) {
            const QString name = QString::fromStdString(property.name);
            // The braces fill ExpectedProperty by position, so the order must match its fields:
            // name, type, required, collectionBase.
            entity.properties.append({name, typeOf(property, nameSpace), property.required,
                collectionBaseOf(property, nameSpace)});
            // A required property that can be null says so while it is.
            if (property.validated())
                entity.newEntityFailures << name + QStringLiteral(" is required");
        }
        entities.append(entity);
    }
    return entities;
}

} // namespace

QStringList ExpectedEntity::propertyNames() const
{
    QStringList names;
    for (const ExpectedProperty &property : properties)
        names << property.name;
    return names;
}

QStringList ExpectedEntity::requiredNames() const
{
    QStringList names;
    for (const ExpectedProperty &property : properties) {
        if (property.required)
            names << property.name;
    }
    return names;
}

QStringList ExpectedEntity::collectionNames() const
{
    QStringList names;
    for (const ExpectedProperty &property : properties) {
        if (!property.collectionBase.isEmpty())
            names << property.name;
    }
    return names;
}

const QList<ExpectedEntity> &expectedEntities()
{
    // Built once and kept until exit, so references handed out by expectedEntity() stay valid.
    static const QList<ExpectedEntity> entities = build();
    return entities;
}

const ExpectedEntity &expectedEntity(const QString &name)
{
    for (const ExpectedEntity &entity : expectedEntities()) {
        if (entity.name == name)
            return entity;
    }
    // qFatal doesn't return, so no value is needed after it.
    qFatal("no expected entity %s", qPrintable(name));
}
