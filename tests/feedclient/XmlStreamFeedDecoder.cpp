#include "XmlStreamFeedDecoder.h"

#include "services/braskrss/FeedDecoder.h"

#include "platform/datamodel/Entity.h"
#include "platform/datamodel/EntityClass.h"
#include "services/EntityBudget.h"
#include "services/braskrss/FeedEncoding.h"
#include "services/braskrss/FeedMapping.h"
#include "services/braskrss/FeedNamespaces.h"
#include "services/braskrss/TagScan.h"
#include "valueObjects/Entities.h"

#include <QVarLengthArray>
#include <QVariantList>
#include <QXmlStreamReader>

namespace {

using namespace Qt::Literals::StringLiterals;
using datamodel::Entity;
using datamodel::PropertyKind;
using Token = QXmlStreamReader::TokenType;
using Target = FeedMapping::Target;

// The mapping's target for a name as QXmlStreamReader gives it.
const Target *targetOf(const FeedMapping &mapping, QStringView namespaceUri, QStringView name)
{
    return mapping.find(
        FeedNamespaces::identify(QByteArrayView(namespaceUri.toUtf8())), name.toUtf8());
}

constexpr QLatin1StringView rootElement = "rss"_L1;
constexpr QLatin1StringView documentType = "valueObjects.GetRssResponse"_L1;

bool isXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The text without the white space around it, and never null: an element that is there holds
// a text, if an empty one.
QString trimmed(QString text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isXmlSpace(text[begin]))
        ++begin;
    while (end > begin && isXmlSpace(text[end - 1]))
        --end;
    if (begin == end)
        return QString(""_L1);
    if (begin == 0 && end == text.size()) {
        // Pieces appended one to another leave room to grow, which the entity would keep.
        text.squeeze();
        return text;
    }
    return text.sliced(begin, end - begin);
}

void appendText(QString &text, QStringView piece)
{
    if (text.isEmpty())
        text = piece.toString();
    else
        text.append(piece);
}

// One pass over one document. Recursion follows the nesting of the entity classes, never the
// nesting of the document: elements without a property are skipped flat.
class Decoding
{
public:
    Decoding(const FeedEncoding::Text &text, EntityBudget &budget)
        : m_text(text)
        , m_budget(budget)
    {
        // No entity is declared in a feed we accept; this stops parameter entities from being
        // expanded while the DTD is still being read, before it can be refused.
        m_xml.setEntityExpansionLimit(0);
        // The whole text at once, unlike the decoder this was: it handed the reader slices and
        // more of them only when the reader ran short, so once the root had ended, a slice's
        // end looked like the document's and the rest went unread. A text that was recoded
        // still declares its old encoding: given as a string, the reader ignores that.
        if (m_text.recoded)
            m_xml.addData(QString::fromUtf8(m_text.utf8));
        else
            m_xml.addData(m_text.utf8);
    }

    datamodel::EntityPtr document(const FeedMapping &mapping);
    // Reads the whole document, decoding nothing.
    bool wellFormed();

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
    void readAttributes(Entity &entity, const FeedMapping &mapping, Progress &progress);
    bool readChild(Entity &entity, const FeedMapping &mapping, Progress &progress);
    bool readChildEntity(const Target &target, datamodel::EntityPtr &child);
    bool readText(QString &text);
    bool skipElement();
    bool readToEnd(QString *text);
    // The reader's next token, with the nesting kept count of: past the depth limit the
    // document reads as invalid.
    Token next();
    // Counts one more entity or collection item against the answer's budget.
    bool spend() { return m_budget.spend(); }

    const FeedEncoding::Text &m_text;
    QXmlStreamReader m_xml;
    EntityBudget &m_budget;
    int m_depth = 0;
};

Token Decoding::next()
{
    const Token token = m_xml.readNext();
    if (token == Token::StartElement && ++m_depth > FeedDecoder::maxDepth)
        return Token::Invalid;
    if (token == Token::EndElement)
        --m_depth;
    return token;
}

bool Decoding::wellFormed()
{
    for (;;) {
        switch (next()) {
        case Token::EndDocument:
            return true;
        case Token::EntityReference:
        case Token::Invalid:
            return false;
        default:
            break;
        }
    }
}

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
    for (Token token = next(); token != Token::StartElement; token = next()) {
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
        next();
    return m_xml.hasError() ? nullptr : root;
}

bool Decoding::readEntity(Entity &entity, const FeedMapping &mapping, int ownTextIndex)
{
    Progress progress(mapping.entityClass().propertyCount());
    readAttributes(entity, mapping, progress);
    QString ownText;
    for (;;) {
        switch (next()) {
        case Token::StartElement:
            if (!readChild(entity, mapping, progress))
                return false;
            break;
        case Token::Characters:
            if (ownTextIndex >= 0)
                appendText(ownText, m_xml.text());
            break;
        case Token::EndElement:
            if (ownTextIndex >= 0 && !progress.written[ownTextIndex])
                entity.setTextAt(ownTextIndex, trimmed(std::move(ownText)));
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
        target->writeScalar(entity, trimmed(attribute.value().toString()));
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
            if (!spend() || !readText(text))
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
    if (!readText(text))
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

bool Decoding::readText(QString &text)
{
    if (!readToEnd(&text))
        return false;
    text = trimmed(std::move(text));
    return true;
}

bool Decoding::skipElement()
{
    return readToEnd(nullptr);
}

// Reads to the end of the current element, collecting its character data (that of nested
// elements included) into text when one is given.
bool Decoding::readToEnd(QString *text)
{
    int depth = 0;
    for (;;) {
        switch (next()) {
        case Token::Characters:
            if (text)
                appendText(*text, m_xml.text());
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

datamodel::EntityPtr XmlStreamFeedDecoder::decode(const QByteArray &body, bool *tooLarge)
{
    EntityBudget budget(FeedDecoder::maxEntities);
    datamodel::EntityPtr feed = decodeWithin(body, budget);
    if (tooLarge)
        *tooLarge = budget.exceeded();
    return feed;
}

bool XmlStreamFeedDecoder::readsWellFormed(const FeedEncoding::Text &text)
{
    EntityBudget budget(FeedDecoder::maxEntities);
    return Decoding(text, budget).wellFormed();
}
