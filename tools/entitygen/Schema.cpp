/*
 * Turns the text of an entity schema into a Schema and stops at the first fault it finds by
 * raising SchemaError with a line number. parseSchema goes through the text line by line, and the
 * first word of a line decides how the rest is read. Doc and property lines join the entity
 * declared last, so their order in the text matters. Names that refer to other entities are only
 * stored while reading; check resolves them once the whole text is in.
 */
#include "Schema.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace {

bool isIdentifier(const std::string &word)
{
    // The empty word needs its own test, since all_of holds for an empty range. The casts matter
    // too: the cctype functions are undefined for negative char values.
    if (word.empty() || std::isdigit(static_cast<unsigned char>(word[0])))
        return false;
    return std::all_of(word.begin(), word.end(),
        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Names the generated classes use themselves; a property of that name would hide them.
bool isReserved(const std::string &name)
{
    static const std::set<std::string> reserved {"value", "model", "metadata", "entityClass",
        "subscribe", "storage", "spec", "hasSubscribers"};
    return reserved.count(name) > 0;
}

std::vector<std::string> words(const std::string &line)
{
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string word; in >> word;)
        result.push_back(word);
    return result;
}

// Needs property.line set beforehand, as the error raised here reports it. int, Boolean and String
// leave target empty, which later tells check that there is no name to resolve.
void parseType(const std::string &type, Property &property)
{
    if (type == "int") {
        property.kind = Kind::Int;
    } else if (type == "Boolean") {
        property.kind = Kind::Boolean;
    } else if (type == "String") {
        property.kind = Kind::Text;
    } else if (type.rfind("list<", 0) == 0 && type.back() == '>') {
        property.kind = Kind::Collection;
        // Drops the five characters of "list<" and the closing bracket: "list<Keyword>" has 13
        // characters, so 7 are kept from position 5, giving "Keyword".
        property.target = type.substr(5, type.size() - 6);
    } else {
        property.kind = Kind::Entity;
        property.target = type;
    }
    if (!property.target.empty() && !isIdentifier(property.target))
        throw SchemaError(property.line, "bad type " + type);
}

void check(const Schema &schema)
{
    if (schema.nameSpace.empty())
        throw SchemaError(1, "no namespace declared");
    // All names are gathered before any reference is looked up, so an entity may refer to itself
    // or to one declared further down. A duplicate is reported at its second declaration.
    std::set<std::string> entityNames;
    for (const EntityDecl &entity : schema.entities) {
        if (!entityNames.insert(entity.name).second)
            throw SchemaError(entity.line, "entity " + entity.name + " declared twice");
    }
    for (const EntityDecl &entity : schema.entities) {
        for (const std::string &related : entity.related) {
            if (!entityNames.count(related))
                throw SchemaError(entity.line, "unknown related entity " + related);
        }
        std::set<std::string> propertyNames;
        for (const Property &property : entity.properties) {
            if (!propertyNames.insert(property.name).second)
                throw SchemaError(property.line, "property " + property.name + " declared twice");
            // "String" as a list element is a built-in type, not an entity, so it must not be
            // looked up among the names.
            const bool textList = property.kind == Kind::Collection && property.target == "String";
            if (!property.target.empty() && !textList && !entityNames.count(property.target))
                throw SchemaError(property.line, "unknown entity " + property.target);
        }
    }
}

} // namespace

// Returns null for an unknown name. The pointer leads into the entities vector, so adding entities
// may leave it dangling.
const EntityDecl *Schema::find(const std::string &name) const
{
    for (const EntityDecl &entity : entities) {
        if (entity.name == name)
            return &entity;
    }
    return nullptr;
}

Schema parseSchema(const std::string &text)
{
    Schema schema;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count as well, which keeps the reported numbers in step with the
        // text.
        ++number;
        const std::vector<std::string> parts = words(line.substr(0, line.find('#')));
        if (parts.empty())
            continue;
        const std::string &first = parts[0];
        if (first == "doc") {
            if (schema.entities.empty())
                throw SchemaError(number, "doc outside an entity");
            // Doc text comes from the raw line, not from the split words, so inner spacing and a
            // '#' survive: "doc Rank # 1" stores "Rank # 1". A bare "doc" adds an empty line.
            const size_t start = line.find("doc") + 3;
            const size_t textStart = line.find_first_not_of(" \t", start);
            schema.entities.back().doc.push_back(
                textStart == std::string::npos ? std::string() : line.substr(textStart));
        } else if (first == "namespace") {
            if (parts.size() != 2 || !isIdentifier(parts[1]) || !schema.nameSpace.empty())
                throw SchemaError(number, "expected one 'namespace <name>'");
            schema.nameSpace = parts[1];
        } else if (first == "entity") {
            if (parts.size() < 2 || !isIdentifier(parts[1])
                || (parts.size() > 2 && parts[2] != "related"))
                throw SchemaError(number, "expected 'entity <name> [related <name> ...]'");
            EntityDecl entity;
            entity.name = parts[1];
            entity.line = number;
            // Related names start at the fourth word. With just "entity X" there are two words,
            // and min keeps the start from passing the end, leaving the list empty.
            entity.related.assign(parts.begin() + std::min<size_t>(3, parts.size()), parts.end());
            schema.entities.push_back(entity);
        } else {
            if (schema.entities.empty())
                throw SchemaError(number, "property outside an entity");
            if (parts.size() < 2 || parts.size() > 3
                || (parts.size() == 3 && parts[2] != "required"))
                throw SchemaError(number, "expected '<property> <type> [required]'");
            if (!isIdentifier(first) || isReserved(first))
                throw SchemaError(number, "bad property name " + first);
            Property property;
            property.name = first;
            property.line = number;
            property.required = parts.size() == 3;
            parseType(parts[1], property);
            schema.entities.back().properties.push_back(property);
        }
    }
    check(schema);
    return schema;
}
