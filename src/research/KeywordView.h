#pragma once

#include "core/application/View.h"
#include "core/controls/Control.h"
#include "core/controls/ListControl.h"
#include "core/network/CallFault.h"
#include "research/results/ChartPoints.h"
#include "research/results/LegendEntry.h"
#include "research/results/ResultDetails.h"
#include "research/results/ResultsToolset.h"

#include <QQmlListProperty>
#include <QStringList>

class OrvaneMobileAPI;
class PendingCallHolder;
class ResultsProxyModel;

namespace datamodel {
class EntityListModel;
}

namespace valueObjects {
class Keyword;
}

// The results of one completed research, handed over as its Keyword: one row per result with
// its rating image, and a delete button that removes the research and returns to the list.
//
// The user may narrow the rows to keywords holding a text, sort them, save or copy the rows
// shown as CSV, copy one keyword by pressing and holding its row, and read a legend of the
// row's images: the tools (ResultsToolset) hold those controls, shown here as the screen's
// own. With nothing chosen the list shows every result in the answer's order. The tools also
// show the rows as a chart of searches against competition; a tap on a row, or on its dot,
// opens a sheet with the result's exact figures (ResultDetails).
class KeywordView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(Control *deleteBtn MEMBER deleteBtn CONSTANT FINAL)
    Q_PROPERTY(ListControl *resultsList MEMBER resultsList CONSTANT FINAL)
    Q_PROPERTY(Control *keywordBusyIndicator MEMBER keywordBusyIndicator CONSTANT FINAL)
    Q_PROPERTY(Control *noResultsLabel MEMBER noResultsLabel CONSTANT FINAL)
    Q_PROPERTY(Control *failureLabel MEMBER failureLabel CONSTANT FINAL)
    Q_PROPERTY(Control *offlineLabel MEMBER offlineLabel CONSTANT FINAL)
    Q_PROPERTY(Control *searchBtn MEMBER searchBtn CONSTANT FINAL)
    Q_PROPERTY(Control *filterInput MEMBER filterInput CONSTANT FINAL)
    Q_PROPERTY(Control *closeFilterBtn MEMBER closeFilterBtn CONSTANT FINAL)
    Q_PROPERTY(Control *countLabel MEMBER countLabel CONSTANT FINAL)
    Q_PROPERTY(Control *noMatchLabel MEMBER noMatchLabel CONSTANT FINAL)
    Q_PROPERTY(Control *sortBtn MEMBER sortBtn CONSTANT FINAL)
    Q_PROPERTY(QStringList sortChoices READ sortChoices CONSTANT FINAL)
    Q_PROPERTY(int sortIndex READ sortIndex NOTIFY sortIndexChanged FINAL)
    Q_PROPERTY(Control *exportBtn MEMBER exportBtn CONSTANT FINAL)
    Q_PROPERTY(Control *copyBtn MEMBER copyBtn CONSTANT FINAL)
    Q_PROPERTY(Control *exportNotice MEMBER exportNotice CONSTANT FINAL)
    Q_PROPERTY(Control *openFileBtn MEMBER openFileBtn CONSTANT FINAL)
    Q_PROPERTY(Control *closeNoticeBtn MEMBER closeNoticeBtn CONSTANT FINAL)
    Q_PROPERTY(Control *copiedNotice MEMBER copiedNotice CONSTANT FINAL)
    Q_PROPERTY(Control *legendBtn MEMBER legendBtn CONSTANT FINAL)
    Q_PROPERTY(Control *legendPanel MEMBER legendPanel CONSTANT FINAL)
    Q_PROPERTY(Control *closeLegendBtn MEMBER closeLegendBtn CONSTANT FINAL)
    Q_PROPERTY(QQmlListProperty<LegendEntry> legendEntries READ legendEntries CONSTANT FINAL)
    Q_PROPERTY(Control *chartBtn MEMBER chartBtn CONSTANT FINAL)
    Q_PROPERTY(Control *chartPanel MEMBER chartPanel CONSTANT FINAL)
    Q_PROPERTY(Control *closeChartBtn MEMBER closeChartBtn CONSTANT FINAL)
    Q_PROPERTY(ChartPoints *chartPoints READ chartPoints CONSTANT FINAL)
    Q_PROPERTY(Control *detailsSheet MEMBER detailsSheet CONSTANT FINAL)
    Q_PROPERTY(Control *closeDetailsBtn MEMBER closeDetailsBtn CONSTANT FINAL)
    Q_PROPERTY(Control *copyDetailsBtn MEMBER copyDetailsBtn CONSTANT FINAL)
    Q_PROPERTY(ResultDetails *details READ details CONSTANT FINAL)

    // Made first: the tools' controls below are taken from them.
    datamodel::EntityListModel *const m_rows;
    ResultsProxyModel *const m_shown;
    ResultsToolset *const m_tools;
    ResultDetails *const m_details;

public:
    explicit KeywordView(Main *app, QObject *parent = nullptr);
    ~KeywordView() override;

    // Disabled while a deletion is on its way.
    Control *const deleteBtn = new Control(this, tr("Delete"));
    // Its rows have the roles of a Result plus "label", "iconName" (the base name of a
    // multi-density icon), "decoratorSource" (the rating image) and "message", as
    // ResultItemRenderer gives them.
    ListControl *const resultsList = new ListControl(this);
    Control *const keywordBusyIndicator = new Control(this);
    Control *const noResultsLabel = new Control(this, tr("This research found no keywords."));
    // A call that got no answer: what went wrong, with a retry action beside it.
    Control *const failureLabel = new Control(this);
    // Over results kept from an earlier answer, shown while the service cannot be reached.
    Control *const offlineLabel = new Control(this);

    // The results' tools (see ResultsToolset).
    Control *const searchBtn = m_tools->searchBtn;
    Control *const filterInput = m_tools->filterInput;
    Control *const closeFilterBtn = m_tools->closeFilterBtn;
    Control *const countLabel = m_tools->countLabel;
    Control *const noMatchLabel = m_tools->noMatchLabel;
    Control *const sortBtn = m_tools->sortBtn;
    Control *const exportBtn = m_tools->exportBtn;
    Control *const copyBtn = m_tools->copyBtn;
    Control *const exportNotice = m_tools->exportNotice;
    Control *const openFileBtn = m_tools->openFileBtn;
    Control *const closeNoticeBtn = m_tools->closeNoticeBtn;
    Control *const copiedNotice = m_tools->copiedNotice;
    Control *const legendBtn = m_tools->legendBtn;
    Control *const legendPanel = m_tools->legendPanel;
    Control *const closeLegendBtn = m_tools->closeLegendBtn;
    Control *const chartBtn = m_tools->chartBtn;
    Control *const chartPanel = m_tools->chartPanel;
    Control *const closeChartBtn = m_tools->closeChartBtn;

    // A result's details (see ResultDetails).
    Control *const detailsSheet = m_details->detailsSheet;
    Control *const closeDetailsBtn = m_details->closeDetailsBtn;
    Control *const copyDetailsBtn = m_details->copyDetailsBtn;

    QString title() const override;
    // The research shown: the uid of the Keyword handed over (0 when there is none).
    int researchId() const;
    PendingCallHolder *getResultsResult() const { return m_getResultsResult; }
    PendingCallHolder *delKeywordResult() const { return m_delKeywordResult; }
    // Every result of the answer, in its order (what the no-results rule reads).
    datamodel::EntityListModel *rows() const { return m_rows; }
    // The rows the list shows: filtered and sorted as chosen.
    ResultsProxyModel *shownRows() const { return m_shown; }
    ResultsToolset *tools() const { return m_tools; }
    QStringList sortChoices() const { return m_tools->sortChoices(); }
    int sortIndex() const { return m_tools->sortIndex(); }
    QQmlListProperty<LegendEntry> legendEntries() { return m_tools->legendEntries(); }
    QString csvOfShownRows() const { return m_tools->csvOfShownRows(); }
    QString downloadsFolder() const { return m_tools->downloadsFolder(); }
    ChartPoints *chartPoints() const { return m_tools->chartPoints(); }
    ResultDetails *details() const { return m_details; }

    void getResults();
    void delKeyword(int uid);
    void getResultsResult_resultHandler(const QVariant &answer);
    void delKeywordResult_resultHandler(const QVariant &answer);
    Q_INVOKABLE void deleteBtn_clickHandler();
    // Repeats the call that failed.
    Q_INVOKABLE void retryBtn_clickHandler();
    Q_INVOKABLE void searchBtn_clickHandler();
    Q_INVOKABLE void closeFilterBtn_clickHandler();
    void filterInput_changeHandler();
    // One of sortChoices was chosen.
    Q_INVOKABLE void sortBtn_changeHandler(int index);
    Q_INVOKABLE void exportBtn_clickHandler();
    Q_INVOKABLE void copyBtn_clickHandler();
    Q_INVOKABLE void openFileBtn_clickHandler();
    Q_INVOKABLE void closeNoticeBtn_clickHandler();
    Q_INVOKABLE void legendBtn_clickHandler();
    Q_INVOKABLE void closeLegendBtn_clickHandler();
    // A press and hold on a shown row: its keyword goes to the clipboard.
    Q_INVOKABLE void resultsList_pressAndHoldHandler(int row);
    Q_INVOKABLE void chartBtn_clickHandler();
    Q_INVOKABLE void closeChartBtn_clickHandler();
    // A tap on a shown row, or on its dot in the chart (-1: on no dot): its details open.
    Q_INVOKABLE void resultsList_clickHandler(int row);
    Q_INVOKABLE void resultsChart_clickHandler(int row);
    Q_INVOKABLE void closeDetailsBtn_clickHandler();
    Q_INVOKABLE void copyDetailsBtn_clickHandler();
    // Closes a result's details, then the legend, the chart and the filter, before it leaves
    // the screen.
    void deviceBack() override;

    static constexpr int copiedNoticeMs = ResultsToolset::copiedNoticeMs;
    static constexpr int exportNoticeMs = ResultsToolset::exportNoticeMs;

signals:
    void sortIndexChanged();

protected:
    void creationComplete() override;

private:
    void openDetails(int row);
    enum class Failed { Load, Delete };

    // The Keyword handed over, or null.
    const valueObjects::Keyword *research() const;
    bool onItsStack() const;
    void showRows(const QVariant &list);
    void rowsChanged();
    void callFailed(Failed what, const CallFault &fault);
    void showFailure(Failed what, const QString &text);
    void handOverPendingDelete();
    void showKeptResults(const CallFault &fault);

    OrvaneMobileAPI *m_orvaneMobileAPI;
    PendingCallHolder *m_getResultsResult;
    PendingCallHolder *m_delKeywordResult;
    // What each call's failure says; empty while it has not failed.
    QString m_loadFailure;
    QString m_deleteFailure;
};
