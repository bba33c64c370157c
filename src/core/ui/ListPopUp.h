#pragma once

#include "core/controls/Control.h"
#include "core/controls/ListControl.h"
#include "core/datamodel/DataModelTypes.h"
#include "core/datamodel/PropertyChangeSource.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

class ListPopUpFilter;
class ListPopUpRows;
class Screen;

// A modal pop-up that lists the items of a collection under a title and hands back the item
// the user taps. It knows nothing of what it lists: rows are labelled by the item field named
// by labelField. A pop-up serves one choice: a tap on a row closes it with commit, a tap on
// the close label (or the device's back control) without; then it is gone.
//
// Its properties notify the pop-up's observers (subscribe(), as for entities) with name, old
// and new value when they change: texts and Booleans compared by value, collections and items
// by identity (see ListItems::same), so handing over the same collection again says nothing.
//
// A list longer than the rows in view gets a search field above it, which narrows the rows
// shown as the user types; the collection, the properties and the rule that the first tap on
// a row chooses it stay as they are.
class ListPopUp : public QObject, public datamodel::PropertyChangeSource
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A pop-up is made by the screen that opens it.")
    Q_PROPERTY(Control *titleLabel MEMBER titleLabel CONSTANT FINAL)
    Q_PROPERTY(ListControl *list MEMBER list CONSTANT FINAL)
    Q_PROPERTY(Control *closeLabel MEMBER closeLabel CONSTANT FINAL)
    Q_PROPERTY(Control *filterInput MEMBER filterInput CONSTANT FINAL)
    Q_PROPERTY(Control *noMatchLabel MEMBER noMatchLabel CONSTANT FINAL)
    Q_PROPERTY(int markedIndex READ markedIndex NOTIFY markedIndexChanged FINAL)
    Q_PROPERTY(int markedRow READ markedRow NOTIFY markedRowChanged FINAL)

public:
    // Made by the screen that opens it, which owns it and over which it opens.
    explicit ListPopUp(Screen *opener);
    ~ListPopUp() override;

    Control *const titleLabel = new Control(this);
    // Rows with the role "label", those the search leaves; no row is selected when the pop-up
    // opens. Its selected index counts the rows shown.
    ListControl *const list = new ListControl(this);
    Control *const closeLabel = new Control(this, tr("Cancel"));
    // The search: what is typed narrows the rows. Shown once the list is longer than the rows
    // in view (see setRowsInView), and for as long as it holds text.
    Control *const filterInput = new Control(this);
    // Shown when the search leaves no row.
    Control *const noMatchLabel = new Control(this, tr("Nothing matches."));

    // The opener's own collection, not a copy.
    datamodel::ListPtr dataProvider() const { return m_dataProvider; }
    void setDataProvider(datamodel::ListPtr items);
    QString labelField() const { return m_labelField; }
    void setLabelField(const QString &field);
    bool allowMultipleSelection() const { return m_allowMultipleSelection; }
    void setAllowMultipleSelection(bool allow);
    datamodel::ListPtr selectedItems() const { return m_selectedItems; }
    void setSelectedItems(datamodel::ListPtr items);
    // The first of selectedItems; no storage of its own. Writing it puts the item first in
    // selectedItems (a new list when there is none) and notifies selectedItem only.
    QVariant selectedItem() const;
    void setSelectedItem(const QVariant &item);

    // The row of the opener's current choice, -1 for none: drawn with a mark and scrolled into
    // view, so that it is easy to find among many. It is no selection: tapping it still chooses.
    int markedIndex() const { return m_markedIndex; }
    void setMarkedIndex(int row);
    // The shown row of that choice: -1 when the search hides it.
    int markedRow() const;

    // Other words than the label that find an item in the search: its code, common short
    // names. Rows found only by them come first (see ListPopUpFilter).
    void setSearchTerms(std::function<QStringList(const QVariant &item)> terms);

    // How many rows the page has room for; the page tells it whenever its size changes.
    Q_INVOKABLE void setRowsInView(int rows);

    // The items of the list's selected rows.
    QVariantList listSelection() const;
    bool isClosed() const { return m_closed; }

    // Closes the pop-up and tells with closed() whether to take the list's selection.
    Q_INVOKABLE void closePopUp(bool commit);
    Q_INVOKABLE void closeLabel_clickHandler();
    // The device's back control (Escape on a desktop, Back on a phone).
    Q_INVOKABLE void backKey_pressHandler();
    void list_changeHandler(int row);

signals:
    // The pop-up's one result, sent once: whether to take the choice, and the list's selection
    // (in both cases).
    void closed(bool commit, const QVariantList &data);
    void markedIndexChanged();
    void markedRowChanged();

private:
    void filterInput_changeHandler();
    void showSearchWhenNeeded();
    void shownRowsChanged();

    QPointer<Screen> m_opener;
    ListPopUpRows *m_rows;
    ListPopUpFilter *m_shown;
    int m_rowsInView = 0;
    datamodel::ListPtr m_dataProvider;
    QString m_labelField;
    bool m_allowMultipleSelection = false;
    datamodel::ListPtr m_selectedItems;
    int m_markedIndex = -1;
    bool m_closed = false;
};
