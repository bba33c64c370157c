#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/ListControl.h"
#include "platform/network/CallFault.h"
#include "views/View.h"
#include "views/results/DownloadSaver.h"
#include "views/results/LegendEntry.h"

#include <QQmlListProperty>
#include <QStringList>
#include <QTimer>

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
// row's images. With nothing chosen the list shows every result in the answer's order.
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

    QString title() const override;
    // The research shown: the uid of the Keyword handed over (0 when there is none).
    int researchId() const;
    PendingCallHolder *getResultsResult() const { return m_getResultsResult; }
    PendingCallHolder *delKeywordResult() const { return m_delKeywordResult; }
    // Every result of the answer, in its order (what the no-results rule reads).
    datamodel::EntityListModel *rows() const { return m_rows; }
    // The rows the list shows: filtered and sorted as chosen.
    ResultsProxyModel *shownRows() const { return m_shown; }
    // The names of the orders, the answer's own first.
    QStringList sortChoices() const;
    int sortIndex() const;
    // What the pictures of the rows mean, made when the legend is first shown.
    QQmlListProperty<LegendEntry> legendEntries();
    // The rows shown as CSV: a header record, then keyword, monthly searches, cost per click
    // as sent, niche and competition of each row.
    QString csvOfShownRows() const;
    // Where saved files go.
    QString downloadsFolder() const { return m_saver->folder(); }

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
    // Closes the legend, then the filter, before it leaves the screen.
    void deviceBack() override;

    // How long the notices stay: that something went to the clipboard, and the export's,
    // which has an action to reach and more to read.
    static constexpr int copiedNoticeMs = 2500;
    static constexpr int exportNoticeMs = 6000;

signals:
    void sortIndexChanged();

protected:
    void creationComplete() override;

private:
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
    void shownRowsChanged();
    void showCopied(const QString &text);
    void exportSaved(const QString &path);
    void exportFailed(DownloadSaver::Failure failure);
    void showExportNotice(const QString &text, const QString &savedPath);

    QList<LegendEntry *> m_legend;
    OrvaneMobileAPI *m_orvaneMobileAPI;
    PendingCallHolder *m_getResultsResult;
    PendingCallHolder *m_delKeywordResult;
    datamodel::EntityListModel *m_rows;
    ResultsProxyModel *m_shown;
    DownloadSaver *m_saver;
    QTimer m_copiedTimer;
    QTimer m_exportNoticeTimer;
    // The file the export notice speaks of; empty when nothing was saved.
    QString m_savedPath;
    // The number of rows the last saved file holds.
    int m_exportedRows = 0;
    // What each call's failure says; empty while it has not failed.
    QString m_loadFailure;
    QString m_deleteFailure;
};
