#pragma once

#include "core/controls/Control.h"
#include "research/results/DownloadSaver.h"
#include "research/results/LegendEntry.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QStringList>
#include <QTimer>

class ChartPoints;
class Navigator;
class ResultsCsv;
class ResultsProxyModel;
class SettingsStore;

namespace datamodel {
class EntityListModel;
}

// The tools over a research's results: the filter, the order, the count of rows shown, the
// legend of the rows' pictures, saving and copying the rows shown as CSV, copying one keyword,
// and the notices these raise. Its screen owns it and shows its controls as its own.
class ResultsToolset : public QObject
{
    Q_OBJECT

public:
    // rows: every result of the answer; shown: the same rows as the list shows them.
    ResultsToolset(datamodel::EntityListModel *rows, ResultsProxyModel *shown,
        const QString &downloadsFolder, QObject *parent = nullptr);

    // Opens the filter field, or closes it when open; usable once there are rows.
    Control *const searchBtn = new Control(this, tr("Find keywords"));
    // Its text narrows the rows as it is typed; hidden while the filter is closed.
    Control *const filterInput = new Control(this);
    Control *const closeFilterBtn = new Control(this, tr("Close the search"));
    // "1,234 of 10,000": the rows shown of the research's rows; hidden while there are none.
    Control *const countLabel = new Control(this);
    // The filter leaves no row.
    Control *const noMatchLabel = new Control(this);
    // Its text is the order chosen, one of sortChoices.
    Control *const sortBtn = new Control(this);
    // Disabled while a file is being saved.
    Control *const exportBtn = new Control(this, tr("Save as CSV in Downloads"));
    Control *const copyBtn = new Control(this, tr("Copy as CSV"));
    // Which file the rows were saved as and in which folder, or why not; goes by itself.
    Control *const exportNotice = new Control(this);
    // The notice's action: opens the file saved; shown with a notice of a saved file.
    Control *const openFileBtn = new Control(this, tr("Open"));
    // The notice's action where nothing was saved.
    Control *const closeNoticeBtn = new Control(this, tr("Close"));
    // A short notice that something went to the clipboard; hides itself.
    Control *const copiedNotice = new Control(this);
    Control *const legendBtn = new Control(this, tr("What the rows show"));
    Control *const legendPanel = new Control(this, tr("What the rows show"));
    Control *const closeLegendBtn = new Control(this, tr("Close"));
    // Shows the rows shown as a chart of searches against competition, in place of the list;
    // usable once there are rows.
    Control *const chartBtn = new Control(this, tr("Chart"));
    // The chart, while shown; its text is its heading.
    Control *const chartPanel = new Control(this, tr("Searches and competition"));
    // Back to the list.
    Control *const closeChartBtn = new Control(this, tr("Show the list"));

    // The names of the orders, the answer's own first.
    QStringList sortChoices() const;
    int sortIndex() const;
    // What the pictures of the rows mean, made when the legend is first shown.
    QQmlListProperty<LegendEntry> legendEntries();
    // The rows shown as CSV: a header record, then keyword, monthly searches, cost per click
    // as sent, niche and competition of each row.
    QString csvOfShownRows() const;
    // What a row's icon means, by the icon's base name, as the legend says it.
    static QString iconMeaning(const QString &iconName);
    // The points of the chart: the rows shown, while the chart is.
    ChartPoints *chartPoints() const { return m_chartPoints; }
    // Where saved files go.
    QString downloadsFolder() const { return m_saver->folder(); }

    void searchBtn_clickHandler();
    void closeFilterBtn_clickHandler();
    void filterInput_changeHandler();
    void sortBtn_changeHandler(int index);
    // Saves the rows shown as <name>.csv (or a free name like it).
    void exportBtn_clickHandler(const QString &name);
    void copyBtn_clickHandler();
    // Opens the file saved as a page is opened, through the navigator.
    void openFileBtn_clickHandler(Navigator *navigator);
    void closeNoticeBtn_clickHandler();
    void legendBtn_clickHandler();
    void closeLegendBtn_clickHandler();
    void resultsList_pressAndHoldHandler(int row);
    // Copies a shown row as one line of CSV, with the notice that it was copied.
    void copyRowAsCsv(int row);
    void chartBtn_clickHandler();
    void closeChartBtn_clickHandler();
    // Closes the legend, else the chart, else the filter; false when none was open.
    bool closeOpenPanel();

    // Shows the order last chosen, kept in the store, and keeps each order chosen from now on
    // there. A stored name of no order leaves the answer's own.
    void rememberOrderIn(SettingsStore *store);
    // The settings key of the order last chosen, and the names kept under it.
    static inline const QString sortKey = QStringLiteral("resultsort");
    static QString orderName(int index);
    static int orderIndex(const QString &name);

    // How long the notices stay: that something went to the clipboard, and the export's,
    // which has an action to reach and more to read.
    static constexpr int copiedNoticeMs = 2500;
    static constexpr int exportNoticeMs = 6000;

signals:
    void sortIndexChanged();

private:
    void shownRowsChanged();
    ResultsCsv shownRowsCsv() const;
    void showCopied(const QString &text);
    void exportSaved(const QString &path);
    void exportFailed(DownloadSaver::Failure failure);
    void showExportNotice(const QString &text, const QString &savedPath);
    void showOrder(int index);

    datamodel::EntityListModel *m_rows;
    ResultsProxyModel *m_shown;
    DownloadSaver *m_saver;
    ChartPoints *m_chartPoints;
    QList<LegendEntry *> m_legend;
    // Where the order chosen is kept; none for a screen that keeps no order.
    SettingsStore *m_orderStore = nullptr;
    QTimer m_copiedTimer;
    QTimer m_exportNoticeTimer;
    // The file the export notice speaks of; empty when nothing was saved.
    QString m_savedPath;
    // The number of rows the last saved file holds.
    int m_exportedRows = 0;
};
