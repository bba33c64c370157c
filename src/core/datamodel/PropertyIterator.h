#pragma once

#include <QStringList>

namespace datamodel {

// Walks over property names once, front to back (Java style: hasNext, then next).
class PropertyIterator
{
public:
    explicit PropertyIterator(QStringList names)
        : m_names(std::move(names))
    { }

    bool hasNext() const { return m_position < m_names.size(); }
    // Only valid while hasNext() holds.
    QString next() { return m_names.at(m_position++); }

private:
    QStringList m_names;
    qsizetype m_position = 0;
};

} // namespace datamodel
