#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>

#include <algorithm>
#include <vector>

// What the list benchmarks share: finding a list in the scene and the figures of its frames.
namespace ListFigures {

// The item with this object name in the tree below root, or null.
inline QQuickItem *findItem(QQuickItem *root, const QString &objectName)
{
    if (root->objectName() == objectName)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

// The value below which that fraction of the values lie (0.5: the median).
inline double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto at = std::size_t(fraction * double(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

} // namespace ListFigures
