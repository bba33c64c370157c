#pragma once

#include "FormEncoding.h"

#include <QByteArray>
#include <QString>

namespace standin {

// A request as the stand-in received it, for tests to inspect.
struct RecordedRequest
{
    QString operation; // getKeywords, ..., getData; empty when the request names none
    QString method;
    QString path; // percent-decoded
    QByteArray rawQuery;
    FormFields query; // rawQuery decoded
    QByteArray body;
    QByteArray contentType; // empty when the request had none

    QString queryValue(QStringView name) const { return formValue(query, name); }
    // A field of a form-encoded body.
    QString bodyValue(QStringView name) const { return formValue(decodeForm(body), name); }
};

} // namespace standin
