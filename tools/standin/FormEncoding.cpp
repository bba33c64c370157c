/*
 * Splits form text into decoded name and value pairs that keep their order and duplicates, for
 * formValue() to search from the front.
 */
#include "FormEncoding.h"

#include <QByteArray>

namespace standin {

namespace {

QString decodeComponent(QByteArray component)
{
    // Must come before percent decoding, so that an escaped plus survives: "a+b%2Bc" gives "a
    // b+c".
    component.replace('+', ' ');
    const QString text = QString::fromUtf8(QByteArray::fromPercentEncoding(component));
    return text.isNull() ? QString("") : text; // present but empty is not absent
}

} // namespace

FormFields decodeForm(QByteArrayView encoded)
{
    FormFields fields;
    for (const QByteArray &pair : encoded.toByteArray().split('&')) {
        if (pair.isEmpty())
            continue;
        // Only the first "=" separates: "a=b=c" gives "a" and "b=c".
        const qsizetype equals = pair.indexOf('=');
        const QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        fields.append(
            {decodeComponent(equals < 0 ? pair : pair.left(equals)), decodeComponent(value)});
    }
    return fields;
}

QString formValue(const FormFields &fields, QStringView name)
{
    for (const auto &[key, value] : fields) {
        if (key == name)
            return value;
    }
    return {};
}

} // namespace standin
