#pragma once

#include <QMetaType>
#include <QString>

// Why a call ended without an answer. The text is for people: it never holds an address, a
// user name or a password.
struct CallFault
{
    enum class Kind {
        NoConnection,
        TimedOut,
        CertificateNotTrusted,
        HttpStatus,
        Redirected, // the service sent the call elsewhere and the client did not follow
        UnreadableAnswer,
        AnswerTooLarge,
        InsecureAddress, // the client refused to send to an address that is not https
    };

    Kind kind = Kind::NoConnection;
    int httpStatus = 0; // for HttpStatus and Redirected

    QString text() const;
};

Q_DECLARE_METATYPE(CallFault)
