#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// The entity schema as entitygen reads it (see src/core/valueObjects/entities.schema).

enum class Kind { Int, Boolean, Text, Entity, Collection };

struct Property
{
    std::string name;
    Kind kind = Kind::Int;
    std::string target; // referenced entity, or list element ("String" or an entity)
    bool required = false;
    int line = 0;

    bool nullable() const { return kind != Kind::Int && kind != Kind::Boolean; }
    bool validated() const { return required && nullable(); }
    bool entityList() const { return kind == Kind::Collection && target != "String"; }
};

struct EntityDecl
{
    std::string name;
    std::vector<std::string> related;
    std::vector<std::string> doc;
    std::vector<Property> properties;
    int line = 0;
};

struct Schema
{
    std::string nameSpace;
    std::vector<EntityDecl> entities;

    const EntityDecl *find(const std::string &name) const;
};

class SchemaError : public std::runtime_error
{
public:
    SchemaError(int line, const std::string &message)
        : std::runtime_error(message)
        , line(line)
    { }
    int line;
};

// Reads and checks a schema; raises SchemaError on the first fault.
Schema parseSchema(const std::string &text);
