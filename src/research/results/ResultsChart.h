#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

class ChartPoints;

// The dots of the results chart: one small square per point of its ChartPoints, coloured by
// the niche level from lowNicheColour to highNicheColour. Drawn as one geometry node with a
// colour per vertex, however many dots there are; under Qt Quick's software renderer, which
// draws no geometry node of ours, it paints the same dots with QPainter instead.
class ResultsChart : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ChartPoints *points READ points WRITE setPoints NOTIFY pointsChanged FINAL)
    Q_PROPERTY(QColor lowNicheColour READ lowNicheColour WRITE setLowNicheColour NOTIFY
            coloursChanged FINAL)
    Q_PROPERTY(QColor highNicheColour READ highNicheColour WRITE setHighNicheColour NOTIFY
            coloursChanged FINAL)
    // Under a right-to-left language the searches grow to the left.
    Q_PROPERTY(bool mirrored READ isMirrored WRITE setMirrored NOTIFY mirroredChanged FINAL)
    // The side of a dot.
    Q_PROPERTY(qreal dotSize READ dotSize WRITE setDotSize NOTIFY dotSizeChanged FINAL)

public:
    explicit ResultsChart(QQuickItem *parent = nullptr);

    ChartPoints *points() const { return m_points; }
    void setPoints(ChartPoints *points);
    QColor lowNicheColour() const { return m_lowNiche; }
    void setLowNicheColour(const QColor &colour);
    QColor highNicheColour() const { return m_highNiche; }
    void setHighNicheColour(const QColor &colour);
    bool isMirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    qreal dotSize() const { return m_dotSize; }
    void setDotSize(qreal size);

    // The shown row of the dot under a tap at (x, y), or -1 when none is near enough.
    Q_INVOKABLE int rowAt(qreal x, qreal y) const;
    // The colour of a niche level, 0 to 4.
    Q_INVOKABLE QColor nicheColour(int step) const;

    void paint(QPainter *painter) override;

signals:
    void pointsChanged();
    void coloursChanged();
    void mirroredChanged();
    void dotSizeChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    bool paintsWithPainter() const;
    void redraw();

    QPointer<ChartPoints> m_points;
    QColor m_lowNiche;
    QColor m_highNiche;
    bool m_mirrored = false;
    qreal m_dotSize = 6;
    // The geometry no longer matches the points, their colours or the size.
    bool m_stale = true;
};
