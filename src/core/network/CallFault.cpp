/*
 * Turns a fault's kind into a translated sentence for the user. Only the HttpStatus text carries a
 * value from the fault.
 */
#include "core/network/CallFault.h"

#include <QCoreApplication>

QString CallFault::text() const
{
    // There is no default case, so a compiler that checks enum switches can point out a kind added
    // without a text.
    switch (kind) {
    case Kind::NoConnection:
        return QCoreApplication::translate("CallFault", "No connection to the service.");
    case Kind::TimedOut:
        return QCoreApplication::translate("CallFault", "The service did not answer in time.");
    case Kind::CertificateNotTrusted:
        return QCoreApplication::translate(
            "CallFault", "The service's certificate is not trusted.");
    case Kind::HttpStatus:
        // The number goes in after translation, so one translated text serves every status: 503
        // ends in "(503)."
        return QCoreApplication::translate("CallFault", "The service had an error (%1).")
            .arg(httpStatus);
    case Kind::Redirected:
        return QCoreApplication::translate(
            "CallFault", "The service sent the app to another address; the app did not follow.");
    case Kind::UnreadableAnswer:
        return QCoreApplication::translate("CallFault", "The service's answer could not be read.");
    case Kind::AnswerTooLarge:
        return QCoreApplication::translate("CallFault", "The service's answer was too large.");
    case Kind::InsecureAddress:
        return QCoreApplication::translate("CallFault", "The service's address is not secure.");
    }
    // Reached only when kind holds no listed value.
    return {};
}
