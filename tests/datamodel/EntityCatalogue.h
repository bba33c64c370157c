#pragma once

// What the entities must look like, as src/core/valueObjects/entities.schema declares them, so that
// the tests compare the generated classes with their declaration.

#include <QList>
#include <QString>
#include <QStringList>

struct ExpectedProperty
{
    QString name;
    QString type;
    bool required = false;
    QString collectionBase; // empty: no collection
};

struct ExpectedEntity
{
    QString name;
    QList<ExpectedProperty> properties;
    QStringList newEntityFailures; // validation messages of a new entity, in order
    QStringList related; // the classes its alias hook reaches, in order

    QString typeName() const { return QStringLiteral("valueObjects.") + name; }
    QStringList propertyNames() const;
    QStringList requiredNames() const;
    QStringList collectionNames() const;
};

const QList<ExpectedEntity> &expectedEntities();
const ExpectedEntity &expectedEntity(const QString &name);
