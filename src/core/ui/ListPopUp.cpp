/*
 * Runs a single choice from a list, from filling the rows to reporting the result. Items pass from
 * the collection through m_rows, which holds them all, and m_shown, which filters them, to the
 * list control. Row numbers therefore come in two kinds, collection rows and shown rows, and
 * m_shown translates between them. A tap, the close label and the back control all end in
 * closePopUp(), which reports once and then schedules the object's deletion.
 */
#include "core/ui/ListPopUp.h"

#include "core/datamodel/ObservableList.h"
#include "core/navigation/Navigator.h"
#include "core/navigation/Screen.h"
#include "core/ui/ListItems.h"
#include "core/ui/ListPopUpFilter.h"
#include "core/ui/ListPopUpRows.h"

ListPopUp::ListPopUp(Screen *opener)
    : QObject(opener)
    , m_opener(opener)
    , m_rows(new ListPopUpRows(this))
    , m_shown(new ListPopUpFilter(this))
{
    m_shown->setSourceModel(m_rows);
    list->setModel(m_shown);
    filterInput->setVisible(false);
    noMatchLabel->setVisible(false);
    connect(list, &ListControl::selectionChangedByUser, this, &ListPopUp::list_changeHandler);
    connect(filterInput, &Control::textChanged, this, &ListPopUp::filterInput_changeHandler);
    connect(m_rows, &ListPopUpRows::countChanged, this, &ListPopUp::showSearchWhenNeeded);
    // The marked row and the no-match label both depend on which rows are shown and in what order,
    // so each such change of m_shown recomputes them.
    connect(m_shown, &QAbstractItemModel::modelReset, this, &ListPopUp::shownRowsChanged);
    connect(m_shown, &QAbstractItemModel::rowsInserted, this, &ListPopUp::shownRowsChanged);
    connect(m_shown, &QAbstractItemModel::rowsRemoved, this, &ListPopUp::shownRowsChanged);
    connect(m_shown, &QAbstractItemModel::layoutChanged, this, &ListPopUp::shownRowsChanged);
}

ListPopUp::~ListPopUp() = default;

void ListPopUp::setDataProvider(datamodel::ListPtr items)
{
    if (items == m_dataProvider)
        return;
    const QVariant old = datamodel::listVariant(m_dataProvider);
    m_dataProvider = std::move(items);
    // The rows change before observers are told, so an observer that reads them sees the new
    // collection.
    m_rows->setItems(m_dataProvider);
    notifyPropertyChange(
        QStringLiteral("dataProvider"), old, datamodel::listVariant(m_dataProvider));
}

void ListPopUp::setSearchTerms(std::function<QStringList(const QVariant &item)> terms)
{
    m_shown->setSearchTerms(std::move(terms));
}

void ListPopUp::setLabelField(const QString &field)
{
    if (field == m_labelField)
        return;
    const QString old = m_labelField;
    m_labelField = field;
    m_rows->setLabelField(field);
    notifyPropertyChange(QStringLiteral("labelField"), old, field);
}

void ListPopUp::setAllowMultipleSelection(bool allow)
{
    if (allow == m_allowMultipleSelection)
        return;
    m_allowMultipleSelection = allow;
    notifyPropertyChange(QStringLiteral("allowMultipleSelection"), !allow, allow);
}

void ListPopUp::setSelectedItems(datamodel::ListPtr items)
{
    if (items == m_selectedItems)
        return;
    const QVariant old = datamodel::listVariant(m_selectedItems);
    m_selectedItems = std::move(items);
    notifyPropertyChange(
        QStringLiteral("selectedItems"), old, datamodel::listVariant(m_selectedItems));
}

QVariant ListPopUp::selectedItem() const
{
    return m_selectedItems && !m_selectedItems->isEmpty() ? m_selectedItems->at(0) : QVariant();
}

void ListPopUp::setSelectedItem(const QVariant &item)
{
    const QVariant old = selectedItem();
    if (ListItems::same(old, item))
        return;
    // An existing list is changed in place, so whoever shares it sees the change: with [A, B],
    // setting C gives [C, B].
    if (!m_selectedItems)
        m_selectedItems = datamodel::ObservableList::create({item});
    else if (m_selectedItems->isEmpty())
        m_selectedItems->append(item);
    else
        m_selectedItems->replace(0, item);
    notifyPropertyChange(QStringLiteral("selectedItem"), old, item);
}

void ListPopUp::setMarkedIndex(int row)
{
    if (row == m_markedIndex)
        return;
    m_markedIndex = row;
    emit markedIndexChanged();
    emit markedRowChanged();
}

int ListPopUp::markedRow() const
{
    return m_markedIndex < 0 ? -1 : m_shown->shownRow(m_markedIndex);
}

void ListPopUp::setRowsInView(int rows)
{
    if (rows == m_rowsInView)
        return;
    m_rowsInView = rows;
    showSearchWhenNeeded();
}

void ListPopUp::showSearchWhenNeeded()
{
    // Compares the whole collection, not the rows left by the search, so the field doesn't vanish
    // as typing narrows them. With room for 8 rows, 20 items show it and 8 don't; 0 means the page
    // has given no size yet.
    const bool longerThanTheView = m_rowsInView > 0 && m_rows->count() > m_rowsInView;
    // Text keeps the field visible even if the view grows, so that the user can still clear the
    // search.
    filterInput->setVisible(longerThanTheView || !filterInput->text().isEmpty());
}

void ListPopUp::filterInput_changeHandler()
{
    m_shown->setSearchText(filterInput->text());
    showSearchWhenNeeded();
}

// Rows the search hides or shows again move the current choice's row.
void ListPopUp::shownRowsChanged()
{
    // An empty collection doesn't count as a failed search, so the label stays hidden then.
    noMatchLabel->setVisible(m_rows->count() > 0 && m_shown->rowCount() == 0);
    emit markedRowChanged();
}

QVariantList ListPopUp::listSelection() const
{
    // The selected index counts shown rows. If the search leaves collection rows 4 and 9 in that
    // order, index 1 stands for row 9.
    const QVariant item = m_rows->itemAt(m_shown->collectionRow(list->selectedIndex()));
    return item.isValid() ? QVariantList {item} : QVariantList {};
}

void ListPopUp::closePopUp(bool commit)
{
    if (m_closed)
        return;
    // Set before the navigator and the receivers of closed() run, so a call they make back into
    // closePopUp() returns at once and no second result is sent.
    m_closed = true;
    const QVariantList data = listSelection();
    if (m_opener && m_opener->navigator())
        m_opener->navigator()->closePopUp(this);
    emit closed(commit, data);
    // A closed pop-up is not opened again.
    deleteLater();
}

void ListPopUp::closeLabel_clickHandler()
{
    closePopUp(false);
}

void ListPopUp::backKey_pressHandler()
{
    closePopUp(false);
}

void ListPopUp::list_changeHandler(int row)
{
    Q_UNUSED(row);
    // The row isn't passed on: closePopUp() reads the list's selected index, which must be up to
    // date when the list signals.
    closePopUp(true);
}
