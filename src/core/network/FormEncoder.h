#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

using FormField = std::pair<QString, QString>;

// The fields as "application/x-www-form-urlencoded" text, for a query or a form body: names
// and values as UTF-8 with every byte but letters, digits and "-._~" percent-encoded (a space
// too, so "+" always means a plus), pairs joined by "&". A null value is sent empty.
QByteArray encodeForm(const QList<FormField> &fields);
