#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace datamodel {

// One finding of a validation routine. Every failure in this app is an error, names no
// sub-field and carries no code: only the message tells what is wrong.
struct ValidationFailure
{
    bool isError = true;
    QString subField;
    QString errorCode;
    QString errorMessage;

    static ValidationFailure error(const QString &message) { return {true, {}, {}, message}; }
};

// A routine's list of failures. Shared and immutable, because a routine hands back the very
// same list while the value under validation stays the same.
using ValidationFailures = std::shared_ptr<const QList<ValidationFailure>>;

// The outcome of running a validator: no list at all when the routine found nothing.
struct ValidationOutcome
{
    ValidationFailures results;

    bool hasFailures() const { return results != nullptr; }
};

} // namespace datamodel
