#pragma once

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QVariant>

// Maps record types (Q_GADGETs) to the tags under which they are stored, and turns a record
// into its readable stored form and back: a QVariantMap with the tag under "type" and one
// entry per Q_PROPERTY, each of which becomes a plain key of the settings file.
class RecordTypes
{
public:
    static inline const QString tagKey = QStringLiteral("type");

    // False when the type is no gadget or has a property that would clash with the tag.
    bool registerAlias(const QString &tag, QMetaType type);

    // A gadget becomes its stored form; its tag is the registered one, else its C++ type
    // name, so that nothing is lost. Any other value is kept as it is.
    QVariant toStored(const QVariant &value) const;

    // A stored form whose tag is registered becomes that gadget again, with every property
    // found in it set (missing ones keep their default). Anything else, also a record under
    // a tag that is not registered, comes back unchanged (a QVariantMap for a record).
    QVariant fromStored(const QVariant &stored) const;

private:
    QHash<QString, QMetaType> m_typeByTag;
    QHash<int, QString> m_tagByTypeId;
};
