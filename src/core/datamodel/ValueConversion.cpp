/*
 * Converts loosely typed values to the types that entity properties hold. Each scalar conversion
 * branches on the type id of the QVariant, reads some types directly and leaves others to
 * QVariant's own conversions; a type with no branch gives the default.
 */
#include "core/datamodel/ValueConversion.h"

#include "core/datamodel/Entity.h"

#include <cmath>
#include <limits>

namespace datamodel::ValueConversion {

namespace {

bool isIntegral(QMetaType::Type type)
{
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isFloating(QMetaType::Type type)
{
    return type == QMetaType::Double || type == QMetaType::Float;
}

// The value held, read directly: for the types a decoder hands over most, this skips
// QVariant's general conversion machinery.
template<class T>
const T &held(const QVariant &value)
{
    // Nothing is checked here: constData() is untyped, so T must be exactly the type that typeId()
    // reported.
    return *static_cast<const T *>(value.constData());
}

} // namespace

int toInt(const QVariant &value)
{
    const auto type = QMetaType::Type(value.typeId());
    if (type == QMetaType::Int)
        return held<int>(value);
    if (type == QMetaType::Bool)
        return held<bool>(value) ? 1 : 0;
    if (isFloating(type)) {
        // Truncation comes before the range test, so 2147483647.9 becomes 2147483647 and fits,
        // while 2147483648.0 gives 0. NaN and infinity must not reach the cast, which is undefined
        // for values an int can't hold.
        const double number
            = std::trunc(type == QMetaType::Double ? held<double>(value) : value.toDouble());
        const bool fits = std::isfinite(number) && number >= std::numeric_limits<int>::min()
            && number <= std::numeric_limits<int>::max();
        return fits ? int(number) : 0;
    }
    if (type == QMetaType::QString || type == QMetaType::QByteArray || isIntegral(type)) {
        bool ok = false;
        // Text is read as a decimal integer: " 42 " gives 42, while "12.5" clears ok and gives 0.
        const int number
            = type == QMetaType::QString ? value.toString().trimmed().toInt(&ok) : value.toInt(&ok);
        return ok ? number : 0;
    }
    return 0;
}

bool toBool(const QVariant &value)
{
    const auto type = QMetaType::Type(value.typeId());
    if (type == QMetaType::Bool)
        return held<bool>(value);
    // Going through double lets one test serve integers and fractions alike; 0.5 is true, although
    // toInt() makes it 0.
    if (isIntegral(type) || isFloating(type))
        return value.toDouble() != 0.0;
    if (type == QMetaType::QString || type == QMetaType::QByteArray) {
        // Any other text is false, "yes" and "2" included.
        const QString text = value.toString().trimmed();
        return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || text == QLatin1String("1");
    }
    return false;
}

QString toText(const QVariant &value)
{
    const auto type = QMetaType::Type(value.typeId());
    if (type == QMetaType::QString)
        return held<QString>(value);
    if (type == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (type == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    if (isIntegral(type) || isFloating(type))
        return value.toString();
    return {};
}

EntityPtr toEntity(const QVariant &value, const EntityClass *expectedClass)
{
    Entity *entity = entityFromVariant(value);
    // Classes are compared by address, so each must have a single EntityClass object. A null
    // expectedClass accepts an entity of any class.
    if (!entity || (expectedClass && &entity->entityClass() != expectedClass))
        return nullptr;
    return value.value<EntityPtr>();
}

} // namespace datamodel::ValueConversion
