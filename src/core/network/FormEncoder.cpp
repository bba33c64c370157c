/*
 * Joins the fields in list order, repeated names included: ("a b", "1+2") and ("c", "") give
 * a%20b=1%2B2&c=.
 */
#include "core/network/FormEncoder.h"

#include <QUrl>

QByteArray encodeForm(const QList<FormField> &fields)
{
    QByteArray encoded;
    for (const auto &[name, value] : fields) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += QUrl::toPercentEncoding(name);
        encoded += '=';
        encoded += QUrl::toPercentEncoding(value);
    }
    return encoded;
}
