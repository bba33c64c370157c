#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <utility>

namespace standin {

using FormFields = QList<std::pair<QString, QString>>;

// Decodes "application/x-www-form-urlencoded" text (a query or a form body): "+" is a
// space, percent escapes are bytes, the bytes are UTF-8.
FormFields decodeForm(QByteArrayView encoded);

// The value of the first field with this name; a null string when there is none.
QString formValue(const FormFields &fields, QStringView name);

} // namespace standin
