/*
 * Offers a method for each remote operation and sends them all through one table. The constructor
 * fills it with each operation's HTTP method, address, argument names and decoder. A call method
 * passes the operation's name and its arguments as text, and send builds the request from the row
 * and hands it to the network layer together with the decoder. decodeKept uses the same rows to
 * decode a body that is already at hand.
 */
#include "core/service/_Super_OrvaneMobileAPI.h"

#include "core/datamodel/EntityRegistry.h"
#include "core/network/FormEncoder.h"
#include "core/network/NetworkAccess.h"
#include "core/network/PendingCall.h"
#include "core/service/JsonEntityDecoder.h"
#include "core/valueObjects/Entities.h"

namespace {

const datamodel::EntityClass *answerClass(const char *typeName)
{
    const datamodel::EntityClass *entityClass
        = valueObjects::entityRegistry().find(QString::fromLatin1(typeName));
    Q_ASSERT(entityClass);
    return entityClass;
}

// An answer becomes a new entity of the named class; without a name, the JSON value as it is.
PendingCall::Decoder decoderFor(const char *typeName)
{
    // Looked up once, when the table is filled; the lambda keeps the bare pointer, so the class
    // must live as long as the decoder.
    const datamodel::EntityClass *entityClass = typeName ? answerClass(typeName) : nullptr;
    return [entityClass](const QByteArray &body) {
        return JsonEntityDecoder::shared().decodeAnswer(body, entityClass);
    };
}

} // namespace

// The origin loses its trailing slash because the table's addresses begin with one and are
// appended as they stand. The verdict on the origin is stored, not acted on, so a client is made
// in either case and send reports the refusal.
_Super_OrvaneMobileAPI::_Super_OrvaneMobileAPI(
    NetworkAccess *network, const QUrl &apiOrigin, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_origin(
          apiOrigin.toEncoded(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash))
    , m_originAccepted(NetworkAccess::checkApiOrigin(apiOrigin).isEmpty())
{
    using Method = ServiceOperation::Method;
    const QString keywords = QStringLiteral("/api.json/orvane/2/keywords");
    m_operations.insert(QStringLiteral("getKeywords"),
        {Method::Get, keywords, {"user", "pass", "groupid"},
            decoderFor("valueObjects.GetKeywordsResponse")});
    // The names must stand in the order in which getResults passes its values, since send pairs
    // them by position. keywordid fills the placeholder in the address, and the other two become
    // query fields.
    m_operations.insert(QStringLiteral("getResults"),
        {Method::Get, keywords + "/{keywordid}/results", {"keywordid", "user", "pass"},
            decoderFor("valueObjects.GetResultsResponse")});
    m_operations.insert(QStringLiteral("addKeyword"),
        {Method::PostForm, keywords, {"user", "pass", "phrase", "website", "language", "country"},
            decoderFor("valueObjects.AddKeywordResponse")});
    m_operations.insert(QStringLiteral("getAccount"),
        {Method::Get, QStringLiteral("/api.json/orvane/2/account"), {"user", "pass"},
            decoderFor("valueObjects.GetAccountResponse")});
    // The deletion travels as a GET that names the method it stands for; its answer is not
    // an entity.
    m_operations.insert(QStringLiteral("delKeyword"),
        {Method::Get, keywords + "/{keywordid}", {"keywordid", "user", "pass", "REQUEST_METHOD"},
            decoderFor(nullptr)});
}

// The constructor above does not call this, because a virtual call made there would run this body
// and not an override.
void _Super_OrvaneMobileAPI::preInitializeService() { }

PendingCall *_Super_OrvaneMobileAPI::getKeywords(
    const QString &user, const QString &pass, int groupid)
{
    return send(QStringLiteral("getKeywords"), {user, pass, QString::number(groupid)});
}

PendingCall *_Super_OrvaneMobileAPI::getResults(
    const QString &keywordid, const QString &user, const QString &pass)
{
    return send(QStringLiteral("getResults"), {keywordid, user, pass});
}

PendingCall *_Super_OrvaneMobileAPI::addKeyword(const QString &user, const QString &pass,
    const QString &phrase, int website, const QString &language, const QString &country)
{
    return send(QStringLiteral("addKeyword"),
        {user, pass, phrase, QString::number(website), language, country});
}

PendingCall *_Super_OrvaneMobileAPI::getAccount(const QString &user, const QString &pass)
{
    return send(QStringLiteral("getAccount"), {user, pass});
}

PendingCall *_Super_OrvaneMobileAPI::delKeyword(const QString &keywordid, const QString &user,
    const QString &pass, const QString &REQUEST_METHOD)
{
    return send(QStringLiteral("delKeyword"), {keywordid, user, pass, REQUEST_METHOD});
}

// Makes no request. An unknown name stops a debug build and counts as an unreadable answer in a
// release build.
DecodedAnswer _Super_OrvaneMobileAPI::decodeKept(
    const QString &operationName, const QByteArray &body) const
{
    const auto row = m_operations.constFind(operationName);
    Q_ASSERT(row != m_operations.constEnd());
    if (row == m_operations.constEnd())
        return CallFault {CallFault::Kind::UnreadableAnswer};
    return row->decoder(body);
}

PendingCall *_Super_OrvaneMobileAPI::send(
    const QString &operationName, const QStringList &arguments)
{
    const auto row = m_operations.constFind(operationName);
    Q_ASSERT(row != m_operations.constEnd());
    const ServiceOperation &operation = *row;
    // A refused origin gets a call that already holds its fault, before any argument is put into
    // an address.
    if (!m_originAccepted)
        return new PendingCall(CallFault {CallFault::Kind::InsecureAddress});

    QString path = operation.address;
    QList<FormField> fields;
    for (qsizetype i = 0; i < operation.argumentNames.size(); ++i) {
        const QString &name = operation.argumentNames[i];
        const QString value = arguments.value(i);
        const QString placeholder = u'{' + name + u'}';
        // Percent-encoding keeps a value within one path segment: the keywordid a/b gives
        // /keywords/a%2Fb/results. It encodes braces too, so an inserted value cannot pass for the
        // placeholder of a later argument.
        if (path.contains(placeholder))
            path.replace(placeholder, QString::fromLatin1(QUrl::toPercentEncoding(value)));
        else
            fields.append({name, value});
    }
    QByteArray address = m_origin + path.toLatin1(); // all ASCII by now
    const QByteArray form = encodeForm(fields);
    // The same encoded fields travel in the body of a POST or after the '?' of a GET.
    if (operation.method == ServiceOperation::Method::PostForm)
        return m_network->postForm(QUrl::fromEncoded(address), form, operation.decoder);
    if (!form.isEmpty())
        address += '?' + form;
    return m_network->get(QUrl::fromEncoded(address), operation.decoder);
}
