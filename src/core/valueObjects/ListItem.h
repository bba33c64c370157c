#pragma once

#include <QMetaType>
#include <QString>

namespace valueObjects {

// A language or country choice: the code the service expects and the name shown to the user.
struct ListItem
{
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)

public:
    QString code;
    QString name;

    friend bool operator==(const ListItem &, const ListItem &) = default;
};

} // namespace valueObjects

Q_DECLARE_METATYPE(valueObjects::ListItem)
