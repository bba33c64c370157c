#include "ScreenFit.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

// Rounding of positions and of glyph extents.
constexpr qreal slack = 1;

bool isControl(const QQuickItem *item)
{
    // Text fields are controls of their own kind.
    return item->inherits("QQuickControl") || item->inherits("QQuickTextField");
}

bool isScrollingArea(const QQuickItem *item)
{
    return item->inherits("QQuickFlickable");
}

QRectF sceneBox(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

bool within(const QRectF &outer, const QRectF &inner)
{
    return outer.adjusted(-slack, -slack, slack, slack).contains(inner);
}

bool meets(const QRectF &a, const QRectF &b)
{
    const QRectF both = a & b;
    return both.width() > slack && both.height() > slack;
}

// Where a text's lines stand in the scene: inside its padding, placed by its alignment.
QRectF textBox(const QQuickItem *text)
{
    auto number = [&](const char *name) { return text->property(name).toReal(); };
    const qreal width = number("contentWidth");
    const qreal height = number("contentHeight");
    const qreal room = text->width() - number("leftPadding") - number("rightPadding");
    const qreal depth = text->height() - number("topPadding") - number("bottomPadding");
    const int across = text->property("effectiveHorizontalAlignment").toInt();
    const int down = text->property("verticalAlignment").toInt();
    const qreal x = across & Qt::AlignRight ? room - width
        : across & Qt::AlignHCenter         ? (room - width) / 2
                                            : 0;
    const qreal y = down & Qt::AlignBottom ? depth - height
        : down & Qt::AlignVCenter          ? (depth - height) / 2
                                           : 0;
    return text->mapRectToScene(
        QRectF(number("leftPadding") + x, number("topPadding") + y, width, height));
}

// The item's object name, or that of the nearest ancestor that has one.
QString place(const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            return up->objectName();
    }
    return QString();
}

QString describe(const QQuickItem *item)
{
    const QString text = item->property("text").toString();
    const QString kind = QString::fromLatin1(item->metaObject()->className());
    return (text.isEmpty() ? QString() : QStringLiteral("\"%1\" ").arg(text))
        + QStringLiteral("(%1 in \"%2\")").arg(kind, place(item));
}

// One thing the window draws: where it stands in the order of painting, and the part of it
// that shows (in the scene, after clipping and scrolling).
struct Drawn
{
    QQuickItem *item;
    int order;
    QRectF shown;
};

class Scene
{
public:
    Scene(QQuickWindow *window, const ScreenFit::Exempt &mayBeCut,
        const ScreenFit::Exempt &floatsOver)
        : m_window(window)
        , m_mayBeCut(mayBeCut)
        , m_floatsOver(floatsOver)
    {
        walk(window->contentItem(), 1);
        checkCovering();
    }

    QStringList problems() const { return m_problems; }

private:
    // In the order the scene graph paints: children below their parent (negative z) first,
    // then the item, then the others, by z and then in the order of the children.
    void walk(QQuickItem *item, qreal opacity)
    {
        opacity *= item->opacity();
        if (!item->isVisible() || opacity <= 0)
            return;
        QList<QQuickItem *> children = item->childItems();
        std::stable_sort(children.begin(), children.end(),
            [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
        auto child = children.cbegin();
        for (; child != children.cend() && (*child)->z() < 0; ++child)
            walk(*child, opacity);
        record(item, opacity);
        for (; child != children.cend(); ++child)
            walk(*child, opacity);
    }

    void record(QQuickItem *item, qreal opacity)
    {
        const int order = m_order++;
        const bool text = item->inherits("QQuickText")
            && ScreenFit::hasLetter(item->property("text").toString());
        if (item->width() <= 0 || item->height() <= 0) {
            if (text)
                m_problems << QStringLiteral("given no room: ") + describe(item);
            return;
        }
        if (text) {
            checkBox(item);
            const QRectF shown = shownPart(item, textBox(item));
            if (!shown.isEmpty())
                m_texts.append({item, order, shown});
        } else if (item->inherits("QQuickImage") && item->property("status").toInt() == 1) {
            const QRectF shown = shownPart(item, sceneBox(item), false);
            if (!shown.isEmpty())
                m_pictures.append({item, order, shown});
        } else if (item->inherits("QQuickRectangle")
            && item->property("color").value<QColor>().alphaF() * opacity >= 0.5) {
            // A line (a rule, a text cursor) is no area that could hide a text.
            const QRectF shown = shownPart(item, sceneBox(item), false);
            if (shown.width() > 2 * slack && shown.height() > 2 * slack)
                m_covers.append({item, order, shown});
        }
    }

    void checkBox(const QQuickItem *text)
    {
        QString fault;
        if (text->property("truncated").toBool() && !(m_mayBeCut && m_mayBeCut(text)))
            fault = QStringLiteral("cut short");
        else if (text->property("contentWidth").toReal() > text->width() + slack)
            fault = QStringLiteral("wider than its box");
        else if (text->property("contentHeight").toReal() > text->height() + slack)
            fault = QStringLiteral("taller than its box");
        if (!fault.isEmpty())
            m_problems << fault + QStringLiteral(": ") + describe(text);
    }

    // The part of `box` (in the scene) that shows: inside the areas that clip it and the
    // scrolling areas it is in. With `check`, a text that runs out of a control that holds
    // it, out of the window or beyond where a scrolling area reaches is a fault.
    QRectF shownPart(const QQuickItem *item, QRectF box, bool check = true)
    {
        QString fault;
        for (const QQuickItem *up = item->parentItem(); up && !box.isEmpty();
             up = up->parentItem()) {
            const QRectF area = sceneBox(up);
            if (isScrollingArea(up)) {
                // A list's rows come as it scrolls; other areas reach as far as their content.
                const auto *content = up->property("contentItem").value<QQuickItem *>();
                if (fault.isEmpty() && !up->inherits("QQuickItemView") && content
                    && !within(sceneBox(content), box))
                    fault = QStringLiteral("beyond the reach of its scrolling area");
                box &= area;
            } else if (fault.isEmpty() && isControl(up) && !within(area, box)) {
                fault = QStringLiteral("runs out of ") + describe(up);
            }
            if (up->clip())
                box &= area;
        }
        if (fault.isEmpty() && !box.isEmpty() && !within(QRectF(QPointF(), m_window->size()), box))
            fault = QStringLiteral("outside the window");
        if (check && !fault.isEmpty())
            m_problems << fault + QStringLiteral(": ") + describe(item);
        return box;
    }

    bool floats(const QQuickItem *item) const
    {
        for (const QQuickItem *up = item; up; up = up->parentItem()) {
            // Pop-ups stand above the screen they were opened over.
            if (up->inherits("QQuickOverlay") || (m_floatsOver && m_floatsOver(up)))
                return true;
        }
        return false;
    }

    // Whether an opaque item painted after `order` hides all of `area`.
    bool hidden(const QRectF &area, int order) const
    {
        return std::any_of(m_covers.cbegin(), m_covers.cend(),
            [&](const Drawn &cover) { return cover.order > order && within(cover.shown, area); });
    }

    void checkCovering()
    {
        for (const Drawn &text : std::as_const(m_texts)) {
            for (const Drawn &cover : std::as_const(m_covers)) {
                // Under it all (beneath a pop-up), or clear of it, the text is as it was laid
                // out; part of it under a bar or a panel of the screen is not.
                if (cover.order > text.order && meets(cover.shown, text.shown)
                    && !within(cover.shown, text.shown) && !floats(cover.item)) {
                    m_problems << QStringLiteral("partly under ") + describe(cover.item)
                            + QStringLiteral(": ") + describe(text.item);
                }
            }
        }
        auto checkOverlap = [&](const Drawn &text, const Drawn &other) {
            const QRectF both = text.shown & other.shown;
            if (meets(text.shown, other.shown) && !hidden(both, std::min(text.order, other.order)))
                m_problems << QStringLiteral("overlaps ") + describe(other.item)
                        + QStringLiteral(": ") + describe(text.item);
        };
        for (qsizetype i = 0; i < m_texts.size(); ++i) {
            for (qsizetype j = i + 1; j < m_texts.size(); ++j)
                checkOverlap(m_texts.at(i), m_texts.at(j));
            for (const Drawn &picture : std::as_const(m_pictures))
                checkOverlap(m_texts.at(i), picture);
        }
    }

    QQuickWindow *m_window;
    ScreenFit::Exempt m_mayBeCut;
    ScreenFit::Exempt m_floatsOver;
    int m_order = 0;
    QList<Drawn> m_texts;
    QList<Drawn> m_pictures;
    QList<Drawn> m_covers;
    QStringList m_problems;
};

void collectScrollingAreas(QQuickItem *item, QList<QQuickItem *> &areas)
{
    if (!item->isVisible())
        return;
    if (isScrollingArea(item) && !item->inherits("QQuickItemView")
        && item->property("contentHeight").toReal() > item->height() + slack)
        areas << item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectScrollingAreas(child, areas);
}

} // namespace

namespace ScreenFit {

bool hasLetter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

QStringList problems(QQuickWindow *window, const Exempt &mayBeCut, const Exempt &floatsOver)
{
    return Scene(window, mayBeCut, floatsOver).problems();
}

QList<QQuickItem *> scrollingAreas(QQuickWindow *window)
{
    QList<QQuickItem *> areas;
    collectScrollingAreas(window->contentItem(), areas);
    return areas;
}

} // namespace ScreenFit
