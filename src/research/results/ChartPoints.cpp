/*
 * Works out the points, quarter counts and axis length of a chart from the rows of a results
 * model, and answers questions about where things stand in the plot. Model changes lead to a full
 * recalculation while the chart is active and are ignored otherwise. Each recalculation finds the
 * largest search count first, because the axis length it sets is needed to place every point.
 * Drawing and hit testing share one placement function, so they agree as long as both are given
 * the same size, inset and mirroring.
 */
#include "research/results/ChartPoints.h"

#include "core/valueObjects/Result.h"
#include "research/ResultItemRenderer.h"
#include "research/results/ReaderNumbers.h"
#include "research/results/ResultsProxyModel.h"

#include <algorithm>
#include <cmath>

using valueObjects::Result;

namespace {

// The searches axis spans at least 1 to 10,000, so that "many searches" stands inside it.
constexpr int fewestDecades = 4;

} // namespace

ChartPoints::ChartPoints(ResultsProxyModel *shown, QObject *parent)
    : QObject(parent)
    , m_shown(shown)
{
    const auto follow = [this] {
        if (m_active)
            refresh();
    };
    // Sorting, filtering and edits can each move or change points, so all these signals lead to
    // the same complete rebuild.
    connect(m_shown, &QAbstractItemModel::modelReset, this, follow);
    connect(m_shown, &QAbstractItemModel::layoutChanged, this, follow);
    connect(m_shown, &QAbstractItemModel::rowsInserted, this, follow);
    connect(m_shown, &QAbstractItemModel::rowsRemoved, this, follow);
    connect(m_shown, &QAbstractItemModel::dataChanged, this, follow);
}

void ChartPoints::setActive(bool active)
{
    // A repeated call neither recalculates nor signals.
    if (active == m_active)
        return;
    m_active = active;
    if (active) {
        refresh();
    } else {
        // Let the memory go; the next opening works the points out afresh.
        std::vector<Point>().swap(m_points);
        m_quarters = {};
        emit changed();
    }
}

void ChartPoints::refresh()
{
    const int rows = m_shown->count();
    std::vector<const Result *> results;
    std::vector<datamodel::EntityPtr> held;
    held.reserve(size_t(rows));
    int most = 0;
    for (int row = 0; row < rows; ++row) {
        // The entities are kept for the second pass, which then reads the same rows in the same
        // order without asking the model again.
        held.push_back(m_shown->entityAt(row));
        if (const auto *result = dynamic_cast<const Result *>(held.back().get()))
            most = std::max(most, result->monthlysearches());
    }
    // Raising the maximum to at least 1 keeps the logarithm finite when there are no rows or no
    // searches. A maximum of 250,000 has a logarithm of about 5.4 and gives six decades; 10,000 or
    // less gives four.
    m_decades = std::max(fewestDecades, int(std::ceil(std::log10(std::max(most, 1)))));

    m_points.clear();
    m_points.reserve(size_t(rows));
    m_quarters = {};
    for (const datamodel::EntityPtr &entity : held) {
        const auto *result = dynamic_cast<const Result *>(entity.get());
        // A row that is not a Result still gets a point, with zeros, because a point's index has
        // to equal its row number for rowAt() to answer correctly.
        const int searches = result ? result->monthlysearches() : 0;
        const int competition = result ? result->competition() : 0;
        const int niche = result ? result->niche() : 0;
        const bool many = searches >= manySearches;
        const bool high = competition >= highCompetition;
        (many ? (high ? m_quarters.manyHigh : m_quarters.manyLow)
              : (high ? m_quarters.fewHigh : m_quarters.fewLow))++;
        m_points.push_back({float(across(searches)), float(std::clamp(competition, 0, 100) / 100.0),
            quint8(ResultItemRenderer::ratingLevel(niche) / 25)});
    }
    emit changed();
}

qreal ChartPoints::across(int searches) const
{
    // Zero and one share the left end, as the logarithm of zero is not finite. With four decades,
    // 1,000 searches stand at 3 / 4 = 0.75.
    return searches <= 1 ? 0.0 : std::log10(qreal(searches)) / m_decades;
}

QStringList ChartPoints::quarterTexts() const
{
    const auto line
        = [](const QString &text, int count) { return text.arg(ReaderNumbers::integer(count)); };
    return {line(tr("Many searches, low competition: %1"), m_quarters.manyLow),
        line(tr("Many searches, high competition: %1"), m_quarters.manyHigh),
        line(tr("Few searches, low competition: %1"), m_quarters.fewLow),
        line(tr("Few searches, high competition: %1"), m_quarters.fewHigh)};
}

QString ChartPoints::summary() const
{
    return tr("Keywords by monthly searches and competition. %1.")
        .arg(quarterTexts().join(QStringLiteral(". ")));
}

QStringList ChartPoints::searchMarkLabels() const
{
    QStringList marks;
    // Search counts near the top of the int range give ten decades, and 10^10 no longer fits in an
    // int.
    qint64 value = 1;
    for (int power = 0; power <= m_decades; ++power, value *= 10)
        marks << ReaderNumbers::integer(value);
    return marks;
}

qreal ChartPoints::searchMarkAt(int index) const
{
    // The axis has at least four decades, so this never divides by zero; index 0 is the left end
    // and index m_decades the right.
    return qreal(index) / m_decades;
}

qreal ChartPoints::manySearchesAt() const
{
    return across(manySearches);
}

QPointF ChartPoints::place(const Point &point, QSizeF plot, qreal inset, bool mirrored)
{
    // A plot narrower than its two insets gets width 0 rather than a negative one, which would
    // turn the axis round.
    const qreal width = std::max(0.0, plot.width() - 2 * inset);
    const qreal height = std::max(0.0, plot.height() - 2 * inset);
    const qreal x = mirrored ? 1.0 - point.x : point.x;
    // Screen y grows downwards, so competition is flipped to put high values at the top. In a plot
    // 100 wide with inset 10, x = 0.75 lands at 10 + 0.75 * 80 = 70.
    return {inset + x * width, inset + (1.0 - point.y) * height};
}

int ChartPoints::rowAt(QPointF at, QSizeF plot, qreal inset, bool mirrored, qreal radius) const
{
    int nearest = -1;
    // Squared distances are compared, which saves the square roots. Starting from the squared
    // radius makes it the limit, and a point exactly on it still counts.
    qreal best = radius * radius;
    for (size_t row = 0; row < m_points.size(); ++row) {
        const QPointF where = place(m_points[row], plot, inset, mirrored);
        const qreal dx = where.x() - at.x();
        const qreal dy = where.y() - at.y();
        const qreal distance = dx * dx + dy * dy;
        // A later row is drawn over an earlier one: it wins a tie.
        if (distance <= best) {
            best = distance;
            nearest = int(row);
        }
    }
    return nearest;
}
