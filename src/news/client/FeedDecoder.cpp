#include "news/client/FeedDecoder.h"

#include "core/datamodel/Entity.h"
#include "core/datamodel/EntityClass.h"
#include "core/network/EntityBudget.h"
#include "core/valueObjects/Entities.h"
#include "news/client/FeedEncoding.h"
#include "news/client/FeedMapping.h"
#include "news/client/FeedNamespaces.h"
#include "news/client/SharedTexts.h"
#include "news/client/TagScan.h"

#include <QVarLengthArray>
#include <QVariantList>
#include <QXmlStreamReader>

namespace {

using namespace Qt::Literals::StringLiterals;
using datamodel::Entity;
using datamodel::PropertyKind;
using Token = QXmlStreamReader::TokenType;
using Target = FeedMapping::Target;

constexpr QLatin1StringView rootElement = "rss"_L1;
constexpr QLatin1StringView documentType = "valueObjects.GetRssResponse"_L1;

bool isXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The text without the white space around it.
QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isXmlSpace(text[begin]))
        ++begin;
    while (end > begin && isXmlSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// The mapping's target for a name as QXmlStreamReader gives it.
const Target *targetOf(const FeedMapping &mapping, QStringView namespaceUri, QStringView name)
{
    return mapping.find(FeedNamespaces::identify(namespaceUri), name);
}

// One pass over one document. Recursion follows the nesting of the entity classes, never the
// nesting of the document: elements without a property are skipped flat.
class Decoding
{
public:
    Decoding(const FeedEncoding::Text &text, EntityBudget &budget)
        : m_budget(budget)
    {
        // No entity is declared in a feed we accept; this keeps parameter entities from being
        // expanded while the DTD is read.
        m_xml.setEntityExpansionLimit(0);
        // A recoded text still declares its old encoding: given as a string, the reader
        // ignores that.
        if (text.recoded)
            m_xml.addData(QString::fromUtf8(text.utf8));
        else
            m_xml.addData(text.utf8);
    }

    datamodel::EntityPtr document(const FeedMapping &mapping);

private:
    // Properties written so far (the first occurrence counts) and the collections gathered,
    // for one entity element.
    struct Progress
    {
        explicit Progress(int propertyCount)
            : written(propertyCount, false)
        { }
        QVariantList &collection(int index);

        QVarLengthArray<bool, 16> written;
        QVarLengthArray<std::pair<int, QVariantList>, 2> collections;
    };

    bool readEntity(Entity &entity, const FeedMapping &mapping, int ownTextIndex);
    // The text to store in the property at index: an equal one met before, if any.
    QString shared(const Entity &entity, int index, QStringView text)
    {
        return m_texts.share(&entity.entityClass().property(index), trimmed(text));
    }
    void readAttributes(Entity &entity, const FeedMapping &mapping, Progress &progress);
    bool readChild(Entity &entity, const FeedMapping &mapping, Progress &progress);
    bool readChildEntity(const Target &target, datamodel::EntityPtr &child);
    bool readText(Entity &entity, int index, QString &text);
    bool skipElement();
    // Reads to the end of the current element, appending its texts (those of nested elements
    // included) to text unless it is null.
    bool readToEnd(QString *text);
    // Counts one more entity or collection item against the answer's budget.
    bool spend() { return m_budget.spend(); }

    QXmlStreamReader m_xml;
    EntityBudget &m_budget;
    SharedTexts m_texts;
    QString m_textBuffer;
};

QVariantList &Decoding::Progress::collection(int index)
{
    for (auto &[collectionIndex, items] : collections) {
        if (collectionIndex == index)
            return items;
    }
    collections.append({index, QVariantList()});
    return collections.back().second;
}

datamodel::EntityPtr Decoding::document(const FeedMapping &mapping)
{
    // TagScan has refused internal DTD subsets, so no entity can be declared.
    for (Token token = m_xml.readNext(); token != Token::StartElement; token = m_xml.readNext()) {
        if (token == Token::Invalid)
            return {};
    }
    if (!m_xml.namespaceUri().isEmpty() || m_xml.name() != rootElement)
        return {};
    if (!spend())
        return {};
    datamodel::EntityPtr root = mapping.entityClass().create();
    if (!readEntity(*root, mapping, -1))
        return {};
    // After the root only comments, processing instructions and white space may follow.
    while (!m_xml.atEnd())
        m_xml.readNext();
    return m_xml.hasError() ? nullptr : root;
}

bool Decoding::readEntity(Entity &entity, const FeedMapping &mapping, int ownTextIndex)
{
    Progress progress(mapping.entityClass().propertyCount());
    readAttributes(entity, mapping, progress);
    QString ownText; // the children's texts use m_textBuffer meanwhile
    for (;;) {
        switch (m_xml.readNext()) {
        case Token::StartElement:
            if (!readChild(entity, mapping, progress))
                return false;
            break;
        case Token::Characters:
            if (ownTextIndex >= 0)
                ownText.append(m_xml.text());
            break;
        case Token::EndElement:
            if (ownTextIndex >= 0 && !progress.written[ownTextIndex])
                entity.setTextAt(ownTextIndex, shared(entity, ownTextIndex, ownText));
            for (const auto &[index, items] : progress.collections)
                entity.setListAt(index, items);
            return true;
        case Token::EntityReference: // an entity that is not declared
        case Token::Invalid:
            return false;
        default:
            break;
        }
    }
}

void Decoding::readAttributes(Entity &entity, const FeedMapping &mapping, Progress &progress)
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    for (const QXmlStreamAttribute &attribute : attributes) {
        const Target *target = targetOf(mapping, attribute.namespaceUri(), attribute.name());
        if (!target || !target->isScalar() || progress.written[target->index])
            continue;
        progress.written[target->index] = true;
        target->writeScalar(entity, shared(entity, target->index, attribute.value()));
    }
}

bool Decoding::readChild(Entity &entity, const FeedMapping &mapping, Progress &progress)
{
    const Target *target = targetOf(mapping, m_xml.namespaceUri(), m_xml.name());
    if (!target)
        return skipElement();

    if (target->kind == PropertyKind::Collection) {
        QVariantList &items = progress.collection(target->index);
        if (target->entity) {
            datamodel::EntityPtr child;
            if (!readChildEntity(*target, child))
                return false;
            items.append(datamodel::entityVariant(child));
        } else {
            QString text;
            if (!spend() || !readText(entity, target->index, text))
                return false;
            items.append(text);
        }
        return true;
    }

    if (progress.written[target->index])
        return skipElement();
    progress.written[target->index] = true;
    if (target->kind == PropertyKind::Entity) {
        datamodel::EntityPtr child;
        if (!readChildEntity(*target, child))
            return false;
        entity.setEntityAt(target->index, std::move(child));
        return true;
    }
    QString text;
    if (!readText(entity, target->index, text))
        return false;
    target->writeScalar(entity, text);
    return true;
}

bool Decoding::readChildEntity(const Target &target, datamodel::EntityPtr &child)
{
    if (!spend())
        return false;
    child = target.entity->entityClass().create();
    return readEntity(*child, *target.entity, target.ownTextIndex);
}

// The text of the current element, that of nested elements included (without their tags),
// for the property at index.
bool Decoding::readText(Entity &entity, int index, QString &text)
{
    m_textBuffer.resize(0); // keeps its room for the next text
    if (!readToEnd(&m_textBuffer))
        return false;
    text = shared(entity, index, m_textBuffer);
    return true;
}

bool Decoding::skipElement()
{
    return readToEnd(nullptr);
}

bool Decoding::readToEnd(QString *text)
{
    for (int depth = 0;;) {
        switch (m_xml.readNext()) {
        case Token::Characters:
            if (text)
                text->append(m_xml.text());
            break;
        case Token::StartElement:
            ++depth;
            break;
        case Token::EndElement:
            if (depth-- == 0)
                return true;
            break;
        case Token::EntityReference:
        case Token::Invalid:
            return false;
        default:
            break;
        }
    }
}

const FeedMapping &documentMapping()
{
    static const FeedMapping &mapping
        = FeedMapping::of(*valueObjects::entityRegistry().find(documentType));
    return mapping;
}

datamodel::EntityPtr decodeWithin(const QByteArray &body, EntityBudget &budget)
{
    const std::optional<FeedEncoding::Text> text = FeedEncoding::toUtf8(body);
    if (!text || !TagScan::withinLimits(text->utf8))
        return nullptr;
    return Decoding(*text, budget).document(documentMapping());
}

} // namespace

datamodel::EntityPtr FeedDecoder::decode(const QByteArray &body, bool *tooLarge)
{
    EntityBudget budget(maxEntities);
    datamodel::EntityPtr feed = decodeWithin(body, budget);
    if (tooLarge)
        *tooLarge = budget.exceeded();
    return feed;
}

DecodedAnswer FeedDecoder::decodeAnswer(const QByteArray &body)
{
    EntityBudget budget(maxEntities);
    if (datamodel::EntityPtr feed = decodeWithin(body, budget))
        return datamodel::entityVariant(feed);
    return budget.refusal();
}
