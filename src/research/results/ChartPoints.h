#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QStringList>
#include <QtQml/qqml.h>

#include <vector>

class ResultsProxyModel;

// The results shown, as the chart of searches against competition draws them: one point per
// shown row, in the shown order, at its monthly searches (on a log scale, across) and its
// competition (up), with its niche level for the colour; and how many rows fall in each
// quarter (many or few searches, low or high competition), the chart's text for those who do
// not see it. Worked out only while the chart is open, so the list costs nothing more.
class ChartPoints : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The results screen makes its chart's points.")
    Q_PROPERTY(int count READ count NOTIFY changed FINAL)
    // One line per quarter: "Many searches, low competition: 1,234".
    Q_PROPERTY(QStringList quarterTexts READ quarterTexts NOTIFY changed FINAL)
    // The four lines as one text, for screen readers.
    Q_PROPERTY(QString summary READ summary NOTIFY changed FINAL)
    // The searches axis' marks, one per power of ten, each at searchMarkAt(its index) across
    // the plot (0 to 1).
    Q_PROPERTY(QStringList searchMarkLabels READ searchMarkLabels NOTIFY changed FINAL)
    // Where across the plot "many searches" begins (0 to 1).
    Q_PROPERTY(qreal manySearchesAt READ manySearchesAt NOTIFY changed FINAL)

public:
    // x: 0 (one search or none) to 1 (the axis' end); y: 0 (no competition) to 1 (100).
    struct Point
    {
        float x;
        float y;
        // The niche rating's level, 0 to 4 (0, 25, 50, 75, 100).
        quint8 nicheStep;
    };

    struct Quarters
    {
        int manyLow = 0;
        int manyHigh = 0;
        int fewLow = 0;
        int fewHigh = 0;
    };

    // Searches a month from which a keyword counts as much searched for.
    static constexpr int manySearches = 1000;
    // Competition from which it counts as high.
    static constexpr int highCompetition = 50;

    explicit ChartPoints(ResultsProxyModel *shown, QObject *parent = nullptr);

    // While active the points follow the rows shown; when made active they are worked out.
    void setActive(bool active);
    bool isActive() const { return m_active; }

    const std::vector<Point> &points() const { return m_points; }
    int count() const { return int(m_points.size()); }
    Quarters quarters() const { return m_quarters; }
    QStringList quarterTexts() const;
    QString summary() const;
    QStringList searchMarkLabels() const;
    Q_INVOKABLE qreal searchMarkAt(int index) const;
    qreal manySearchesAt() const;
    // The powers of ten the searches axis spans: 1 to 10^decades.
    int decades() const { return m_decades; }

    // Where a point stands in a plot of this size, inset by `inset` on every side so that
    // dots at the edges are whole; mirrored, the searches grow to the left.
    static QPointF place(const Point &point, QSizeF plot, qreal inset, bool mirrored);
    // The shown row whose point is nearest to `at` within `radius`, or -1.
    int rowAt(QPointF at, QSizeF plot, qreal inset, bool mirrored, qreal radius) const;

signals:
    void changed();

private:
    void refresh();
    qreal across(int searches) const;

    ResultsProxyModel *m_shown;
    bool m_active = false;
    std::vector<Point> m_points;
    Quarters m_quarters;
    int m_decades = 4;
};
