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
    // The service could not be reached at all (no route, refused, no answer in time), as
    // opposed to having answered with an error or an answer that could not be read.
    bool isUnreachable() const { return kind == Kind::NoConnection || kind == Kind::TimedOut; }
};

Q_DECLARE_METATYPE(CallFault)
