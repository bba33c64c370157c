#pragma once

#include <QString>
#include <QStringList>

namespace datamodel {
class EntityClass;
}

// One row of the client's operation table: how an operation of the service travels and what
// it answers.
struct ApiOperation
{
    enum class Method { Get, PostForm };

    Method method = Method::Get;
    // Follows the API origin; "{name}" stands for the argument of that name.
    QString path;
    // In the order of the method's parameters. Those not named in the path travel as form
    // fields: the query of a GET, the body of a POST.
    QStringList argumentNames;
    // The entity the answer is decoded into; null for the JSON value as it is.
    const datamodel::EntityClass *answerClass = nullptr;
};
