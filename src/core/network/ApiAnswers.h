#pragma once

#include "core/datamodel/DataModelTypes.h"
#include "core/datamodel/Entity.h"
#include "core/network/DecodedAnswer.h"

#include <QVariant>
#include <memory>

// The answer entity a pending-call holder announced, as its class: null when the answer holds
// no entity of class T (delKeyword's answer, say).
//   const auto account = answerAs<valueObjects::GetAccountResponse>(answer);
//   if (account && account->success()) ...
template<class T>
std::shared_ptr<T> answerAs(const QVariant &answer)
{
    const datamodel::Entity *entity = datamodel::entityFromVariant(answer);
    if (!entity || &entity->entityClass() != &T::staticEntityClass())
        return nullptr;
    return std::static_pointer_cast<T>(answer.value<datamodel::EntityPtr>());
}

// The same for what a decoder made of a body: null too when it refused the body.
template<class T>
std::shared_ptr<T> answerAs(const DecodedAnswer &decoded)
{
    const QVariant *answer = std::get_if<QVariant>(&decoded);
    return answer ? answerAs<T>(*answer) : nullptr;
}
