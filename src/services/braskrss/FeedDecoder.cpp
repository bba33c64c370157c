/*
 * Turns the bytes of an RSS answer into a tree of entities in one forward pass. The body is
 * brought to UTF-8 and checked against the tag limits; then a pull reader hands out tokens, and
 * the mapping of the current entity class decides which property an element or attribute fills.
 * The methods of the pass share that reader, so one that is called on a start tag must consume the
 * tokens up to the matching end tag before it returns true. A false return abandons the document,
 * and the caller gets null instead of a partial tree.
 */
#include "services/braskrss/FeedDecoder.h"

#include "platform/datamodel/Entity.h"
#include "platform/datamodel/EntityClass.h"
#include "services/EntityBudget.h"
#include "services/braskrss/FeedEncoding.h"
#include "services/braskrss/FeedMapping.h"
#include "services/braskrss/FeedNamespaces.h"
#include "services/braskrss/FeedXmlReader.h"
#include "services/braskrss/SharedTexts.h"
#include "services/braskrss/TagScan.h"
#include "services/braskrss/XmlText.h"
#include "valueObjects/Entities.h"

#include <QVarLengthArray>
#include <QVariantList>

namespace {

using namespace Qt::Literals::StringLiterals;
using datamodel::Entity;
using datamodel::PropertyKind;
using Token = FeedXmlReader::Token;
using Target = FeedMapping::Target;

constexpr QByteArrayView rootElement = "rss";
constexpr QLatin1StringView documentType = "valueObjects.GetRssResponse"_L1;

// The text without the white space around it.
QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // For " a b " begin stops at 1 and end at 4, giving "a b". For white space alone begin reaches
    // end, the second loop does not run and the result is empty.
    while (begin < end && XmlText::isSpace(text[begin]))
        ++begin;
    while (end > begin && XmlText::isSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// The character data of one element, gathered from the reader's pieces: a single piece that
// holds nothing to resolve stays a view of the document, anything else is copied together.
class GatheredText
{
public:
    // The buffer belongs to the caller and text() may be a view into it, so the text must be used
    // before another gatherer takes the same buffer.
    explicit GatheredText(QByteArray &buffer)
        : m_buffer(buffer)
    {
        m_buffer.resize(0);
    }

    void add(const FeedXmlReader &xml)
    {
        // A null view means that no piece was met yet. For a<![CDATA[b]]> the first piece "a" is
        // kept as a view; the second finds the view taken, so both are copied and the text is
        // "ab".
        if (!m_copied && m_view.isNull() && xml.isVerbatim()) {
            m_view = xml.verbatimText();
            if (m_view.isNull()) // an empty piece
                m_view = QByteArrayView("", 0);
            return;
        }
        // The piece held as a view moves to the buffer once, ahead of the new one, which keeps the
        // document's order.
        if (!m_copied) {
            m_buffer.append(m_view);
            m_copied = true;
        }
        xml.appendText(m_buffer);
    }
    QByteArrayView text() const { return m_copied ? QByteArrayView(m_buffer) : m_view; }

private:
    QByteArray &m_buffer;
    QByteArrayView m_view;
    bool m_copied = false;
};

// One pass over one document. Recursion follows the nesting of the entity classes, never the
// nesting of the document: elements without a property are skipped flat.
class Decoding
{
public:
    // The reader works on views of these bytes, so they must outlive the pass.
    Decoding(QByteArrayView utf8, EntityBudget &budget)
        : m_xml(utf8, FeedDecoder::maxDepth)
        , m_budget(budget)
    { }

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
        // Items wait here until the end tag, because elements of one collection may stand apart
        // with others between them.
        QVarLengthArray<std::pair<int, QVariantList>, 2> collections;
    };

    bool readEntity(Entity &entity, const FeedMapping &mapping, int ownTextIndex);
    // The text to store in the property at index: an equal one met before, if any.
    QString shared(const Entity &entity, int index, QByteArrayView utf8)
    {
        // Trimming comes first, so "news" and " news " ask for the same shared text.
        return m_texts.share(&entity.entityClass().property(index), trimmed(utf8));
    }
    void readAttributes(Entity &entity, const FeedMapping &mapping, Progress &progress);
    bool readChild(Entity &entity, const FeedMapping &mapping, Progress &progress);
    bool readChildEntity(const Target &target, datamodel::EntityPtr &child);
    bool readText(Entity &entity, int index, QString &text);
    bool skipElement();
    // Reads to the end of the current element, gathering its texts (those of nested elements
    // included) unless gathered is null.
    bool readToEnd(GatheredText *gathered);
    // Counts one more entity or collection item against the answer's budget.
    bool spend() { return m_budget.spend(); }

    FeedXmlReader m_xml;
    EntityBudget &m_budget;
    SharedTexts m_texts;
    // Reused from one leaf text to the next. Two gatherers never hold it at once, since readText()
    // does not recurse.
    QByteArray m_textBuffer;
};

QVariantList &Decoding::Progress::collection(int index)
{
    // A list is made on first use, so a collection without an element in the document gets no
    // entry and is not set on the entity.
    for (auto &[collectionIndex, items] : collections) {
        if (collectionIndex == index)
            return items;
    }
    collections.append({index, QVariantList()});
    return collections.back().second;
}

datamodel::EntityPtr Decoding::document(const FeedMapping &mapping)
{
    // The reader passes over the prolog by itself, so the first token is the root's start tag or
    // an error. An rss element inside a namespace is refused.
    if (m_xml.next() != Token::StartElement || m_xml.namespaceId() != FeedNamespaces::noNamespace
        || m_xml.localName() != rootElement)
        return {};
    if (!spend())
        return {};
    datamodel::EntityPtr root = mapping.entityClass().create();
    if (!readEntity(*root, mapping, -1))
        return {};
    // After the root only comments, processing instructions and white space may follow.
    return m_xml.next() == Token::EndOfDocument ? root : nullptr;
}

// Expects the entity's start tag as the current token. An ownTextIndex of -1 means that text
// directly inside the element has no property and is dropped.
bool Decoding::readEntity(Entity &entity, const FeedMapping &mapping, int ownTextIndex)
{
    Progress progress(mapping.entityClass().propertyCount());
    // Attributes belong to the start tag just read, so they come before the next token. A scalar
    // property set by one is therefore not overwritten by a child element.
    readAttributes(entity, mapping, progress);
    QByteArray ownBuffer; // the children's texts use m_textBuffer meanwhile
    GatheredText ownText(ownBuffer);
    for (;;) {
        switch (m_xml.next()) {
        case Token::StartElement:
            if (!readChild(entity, mapping, progress))
                return false;
            break;
        case Token::Text:
            // Nested texts do not arrive here, as readChild() consumes them: a<b>x</b>c gives the
            // own text "ac".
            if (ownTextIndex >= 0)
                ownText.add(m_xml);
            break;
        case Token::EndElement:
            // This also runs when no text was met, with an empty view. A value already written by
            // an attribute or child stands.
            if (ownTextIndex >= 0 && !progress.written[ownTextIndex])
                entity.setTextAt(ownTextIndex, shared(entity, ownTextIndex, ownText.text()));
            for (const auto &[index, items] : progress.collections)
                entity.setListAt(index, items);
            return true;
        default:
            return false;
        }
    }
}

void Decoding::readAttributes(Entity &entity, const FeedMapping &mapping, Progress &progress)
{
    for (qsizetype i = 0; i < m_xml.attributeCount(); ++i) {
        const Target *target
            = mapping.find(m_xml.attributeNamespaceId(i), m_xml.attributeLocalName(i));
        if (!target || !target->isScalar() || progress.written[target->index])
            continue;
        progress.written[target->index] = true;
        // The value may lie in a buffer that the reader reuses for the next attribute, so it is
        // turned into a shared text at once.
        target->writeScalar(entity, shared(entity, target->index, m_xml.attributeValue(i)));
    }
}

bool Decoding::readChild(Entity &entity, const FeedMapping &mapping, Progress &progress)
{
    const Target *target = mapping.find(m_xml.namespaceId(), m_xml.localName());
    if (!target)
        return skipElement();

    // Collections are handled before the check of written, since a repeated element is a further
    // item here and not a duplicate.
    if (target->kind == PropertyKind::Collection) {
        // The reference stays valid while the child is read, because the child gathers into a
        // Progress of its own.
        QVariantList &items = progress.collection(target->index);
        if (target->entity) {
            datamodel::EntityPtr child;
            if (!readChildEntity(*target, child))
                return false;
            items.append(datamodel::entityVariant(child));
        } else {
            QString text;
            // A text item costs as much of the budget as an entity; readChildEntity() does its own
            // spending.
            if (!spend() || !readText(entity, target->index, text))
                return false;
            items.append(text);
        }
        return true;
    }

    // A second title, say, is skipped with its whole content, so the first one stands.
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
    // Spending comes before creation, so an exhausted budget stops the pass before another entity
    // is allocated.
    if (!spend())
        return false;
    child = target.entity->entityClass().create();
    return readEntity(*child, *target.entity, target.ownTextIndex);
}

// The text of the current element, that of nested elements included (without their tags),
// for the property at index.
bool Decoding::readText(Entity &entity, int index, QString &text)
{
    GatheredText gathered(m_textBuffer);
    if (!readToEnd(&gathered))
        return false;
    // The text leaves m_textBuffer here, before the next readText() empties it.
    text = shared(entity, index, gathered.text());
    return true;
}

bool Decoding::skipElement()
{
    return readToEnd(nullptr);
}

bool Decoding::readToEnd(GatheredText *gathered)
{
    // Depth counts the elements opened inside the current one. In <a><b/></a>, read from after
    // <a>, b raises it to 1 and its end lowers it to 0; the next end tag finds 0 and is a's own.
    for (int depth = 0;;) {
        switch (m_xml.next()) {
        case Token::Text:
            if (gathered)
                gathered->add(m_xml);
            break;
        case Token::StartElement:
            ++depth;
            break;
        case Token::EndElement:
            if (depth-- == 0)
                return true;
            break;
        default:
            return false;
        }
    }
}

const FeedMapping &documentMapping()
{
    // Looked up on the first call and then kept. The result is dereferenced, so the registry must
    // hold this type.
    static const FeedMapping &mapping
        = FeedMapping::of(*valueObjects::entityRegistry().find(documentType));
    return mapping;
}

datamodel::EntityPtr decodeWithin(const QByteArray &body, EntityBudget &budget)
{
    // The converted text has to stay alive until the pass ends, because the reader refers to its
    // bytes.
    const std::optional<FeedEncoding::Text> text = FeedEncoding::toUtf8(body);
    if (!text || !TagScan::withinLimits(text->utf8))
        return nullptr;
    return Decoding(text->utf8, budget).document(documentMapping());
}

} // namespace

datamodel::EntityPtr FeedDecoder::decode(const QByteArray &body, bool *tooLarge)
{
    EntityBudget budget(maxEntities);
    datamodel::EntityPtr feed = decodeWithin(body, budget);
    // Written on success and failure alike, so a null feed with false here was refused for a
    // reason other than the budget.
    if (tooLarge)
        *tooLarge = budget.exceeded();
    return feed;
}

DecodedAnswer FeedDecoder::decodeAnswer(const QByteArray &body)
{
    // The same pass as decode(), but a failure is told by the returned answer, taken from the
    // budget, instead of by a flag.
    EntityBudget budget(maxEntities);
    if (datamodel::EntityPtr feed = decodeWithin(body, budget))
        return datamodel::entityVariant(feed);
    return budget.refusal();
}
