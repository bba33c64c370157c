/*
 * Draws the chart's points as coloured squares and tells which row a tap hits. Setters, a resize
 * and the points' changed() all lead to redraw(), which marks the geometry stale and asks for a
 * frame. updatePaintNode() then rebuilds one triangle mesh for all dots, or leaves the work to
 * paint() when the software renderer is in use. Drawing and tapping pass the same half dot size
 * and mirroring to the points' code, so a tap matches what is seen.
 */
#include "research/results/ResultsChart.h"

#include "research/results/ChartPoints.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRendererInterface>
#include <QSGVertexColorMaterial>

#include <array>

namespace {

// A dot is a square of four corners, drawn as two triangles of six indices.
constexpr int cornersPerDot = 4;
constexpr int indicesPerDot = 6;
// How far from a dot's centre a tap still takes it.
constexpr qreal tapRadius = 24;

} // namespace

ResultsChart::ResultsChart(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setFlag(ItemHasContents);
}

void ResultsChart::setPoints(ChartPoints *points)
{
    if (points == m_points)
        return;
    // The old points are disconnected first, or their changes would go on redrawing this chart.
    if (m_points)
        disconnect(m_points, nullptr, this, nullptr);
    m_points = points;
    if (m_points)
        connect(m_points, &ChartPoints::changed, this, &ResultsChart::redraw);
    emit pointsChanged();
    redraw();
}

void ResultsChart::setLowNicheColour(const QColor &colour)
{
    if (colour == m_lowNiche)
        return;
    m_lowNiche = colour;
    emit coloursChanged();
    redraw();
}

void ResultsChart::setHighNicheColour(const QColor &colour)
{
    if (colour == m_highNiche)
        return;
    m_highNiche = colour;
    emit coloursChanged();
    redraw();
}

void ResultsChart::setMirrored(bool mirrored)
{
    if (mirrored == m_mirrored)
        return;
    m_mirrored = mirrored;
    emit mirroredChanged();
    redraw();
}

void ResultsChart::setDotSize(qreal size)
{
    // A size of zero or less is ignored and the current one stays.
    if (qFuzzyCompare(size, m_dotSize) || size <= 0)
        return;
    m_dotSize = size;
    emit dotSizeChanged();
    redraw();
}

// Mixes each channel in quarters from the low to the high colour: step 2 has share 0.5, so reds of
// 0.2 and 0.8 give 0.5. Steps outside 0 to 4 are clamped, and the result is opaque, as alpha is
// not mixed.
QColor ResultsChart::nicheColour(int step) const
{
    const qreal share = std::clamp(step, 0, 4) / 4.0;
    const auto mix = [share](float low, float high) { return low + (high - low) * share; };
    return QColor::fromRgbF(mix(m_lowNiche.redF(), m_highNiche.redF()),
        mix(m_lowNiche.greenF(), m_highNiche.greenF()),
        mix(m_lowNiche.blueF(), m_highNiche.blueF()));
}

int ResultsChart::rowAt(qreal x, qreal y) const
{
    if (!m_points)
        return -1;
    return m_points->rowAt({x, y}, size(), m_dotSize / 2, m_mirrored, tapRadius);
}

void ResultsChart::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A mere move needs no rebuild, since the dots are placed in the item's own coordinates.
    if (newGeometry.size() != oldGeometry.size())
        redraw();
}

void ResultsChart::redraw()
{
    // update() alone would schedule a frame that keeps the old mesh; the flag makes
    // updatePaintNode() rebuild it.
    m_stale = true;
    update();
}

// The software renderer does not draw custom geometry nodes, so there the dots have to go through
// QPainter. Without a window the answer is false.
bool ResultsChart::paintsWithPainter() const
{
    const QQuickWindow *shown = window();
    return shown && shown->rendererInterface()
        && shown->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

QSGNode *ResultsChart::updatePaintNode(QSGNode *old, UpdatePaintNodeData *data)
{
    if (paintsWithPainter())
        return QQuickPaintedItem::updatePaintNode(old, data);

    // The cast relies on the old node having been made by this branch, not by the base class.
    auto *node = static_cast<QSGGeometryNode *>(old);
    if (!node) {
        node = new QSGGeometryNode;
        // Indices are 32 bits wide because 16 bits reach only 65,536 corners, which is 16,384
        // dots.
        auto *geometry = new QSGGeometry(
            QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0, QSGGeometry::UnsignedIntType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
        // A new node is empty, so it must be filled even when nothing has changed since the last
        // frame.
        m_stale = true;
    }
    if (!m_stale)
        return node;
    m_stale = false;

    const std::vector<ChartPoints::Point> empty;
    const std::vector<ChartPoints::Point> &points = m_points ? m_points->points() : empty;
    QSGGeometry *geometry = node->geometry();
    // Three points take 12 corners and 18 indices. The data pointers are fetched only after this,
    // as allocating replaces the buffers.
    geometry->allocate(int(points.size()) * cornersPerDot, int(points.size()) * indicesPerDot);
    std::array<QColor, 5> colours;
    for (int step = 0; step < 5; ++step)
        colours[size_t(step)] = nicheColour(step);
    const qreal half = m_dotSize / 2;
    QSGGeometry::ColoredPoint2D *vertex = geometry->vertexDataAsColoredPoint2D();
    quint32 *index = geometry->indexDataAsUInt();
    quint32 corner = 0;
    for (const ChartPoints::Point &point : points) {
        const QPointF centre = ChartPoints::place(point, size(), half, m_mirrored);
        const QColor &colour = colours[std::min<size_t>(point.nicheStep, 4)];
        const auto r = uchar(colour.red());
        const auto g = uchar(colour.green());
        const auto b = uchar(colour.blue());
        const auto left = float(centre.x() - half);
        const auto right = float(centre.x() + half);
        const auto top = float(centre.y() - half);
        const auto bottom = float(centre.y() + half);
        (vertex++)->set(left, top, r, g, b, 255);
        (vertex++)->set(right, top, r, g, b, 255);
        (vertex++)->set(right, bottom, r, g, b, 255);
        (vertex++)->set(left, bottom, r, g, b, 255);
        // Two triangles share the diagonal from right top to left bottom. For the second dot
        // corner is 4, which gives 4, 5, 7 and 5, 6, 7.
        for (const quint32 at : {0u, 1u, 3u, 1u, 2u, 3u})
            *index++ = corner + at;
        corner += cornersPerDot;
    }
    // The renderer would not notice the rewritten vertices without this mark.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

// Reached through the base class when paintsWithPainter() is true. Dots are gathered by niche step
// and drawn from step 0 up, so where they overlap the higher step lies on top, whereas the mesh
// follows the order of the points.
void ResultsChart::paint(QPainter *painter)
{
    m_stale = false;
    if (!m_points)
        return;
    // One call per colour.
    std::array<QList<QRectF>, 5> dots;
    const qreal half = m_dotSize / 2;
    for (const ChartPoints::Point &point : m_points->points()) {
        const QPointF centre = ChartPoints::place(point, size(), half, m_mirrored);
        dots[std::min<size_t>(point.nicheStep, 4)]
            << QRectF(centre.x() - half, centre.y() - half, m_dotSize, m_dotSize);
    }
    painter->setPen(Qt::NoPen);
    for (int step = 0; step < 5; ++step) {
        const QList<QRectF> &ofStep = dots[size_t(step)];
        painter->setBrush(nicheColour(step));
        painter->drawRects(ofStep.constData(), int(ofStep.size()));
    }
}
