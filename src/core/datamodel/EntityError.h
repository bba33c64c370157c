#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace datamodel {

// Raised on misuse of an entity's metadata (a name that is not one of its properties, or of
// the wrong sort) and on a value that cannot be written to a collection property. The entity
// is left unchanged. A missing required value is no error: it shows in the validation state.
class EntityError : public std::exception
{
public:
    explicit EntityError(QString message)
        : m_message(std::move(message))
        , m_utf8(m_message.toUtf8())
    { }

    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

} // namespace datamodel
