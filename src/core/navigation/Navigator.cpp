/*
 * Moves between screens by changing a stack, discarding screens that are not kept alive, emitting
 * topChanged and calling showTop, which makes the top screen if its entry has none and then
 * activates it. An entry can stand without its screen: it holds the name and data from which
 * realize makes the screen again once it is uncovered. Screens are made only for the shown tab.
 * Register the screens first, then add the tabs, then call start. All tabs share one pop-up and
 * one notice.
 */
#include "core/navigation/Navigator.h"

#include "core/navigation/BrowserOpener.h"
#include "core/navigation/Screen.h"
#include "core/navigation/StackEntry.h"
#include "core/navigation/TabStack.h"

#include <QTimer>

#include <utility>

Navigator::Navigator(QObject *parent)
    : QObject(parent)
    , m_browser(new BrowserOpener(this))
    , m_noticeTimer(new QTimer(this))
{
    m_noticeTimer->setSingleShot(true);
    m_noticeTimer->setInterval(noticeMilliseconds);
    connect(m_noticeTimer, &QTimer::timeout, this, &Navigator::dismissNotice);
    // A notice speaks of the screen it was shown over.
    connect(this, &Navigator::topChanged, this, &Navigator::dismissNotice);
    connect(m_browser, &BrowserOpener::opened, this, &Navigator::dismissNotice);
    connect(m_browser, &BrowserOpener::refused, this,
        [this](const QUrl &url) { showRefusedPage(url); });
}

Navigator::~Navigator()
{
    // Screens go before the stacks that describe them, so none outlives its entry.
    for (TabStack *stack : std::as_const(m_stacks)) {
        for (int i = 0; i < stack->depth(); ++i)
            delete stack->at(i)->screen();
    }
}

void Navigator::registerScreen(const ScreenInfo &info, Factory factory)
{
    m_registrations.insert(info.name, {info, std::move(factory)});
}

ScreenInfo Navigator::screenInfo(const QString &name) const
{
    return m_registrations.value(name).info;
}

int Navigator::addTab(const TabInfo &tab)
{
    Q_ASSERT_X(m_registrations.contains(tab.firstScreen), "Navigator::addTab",
        qPrintable(tab.firstScreen));
    auto *stack = new TabStack(this);
    // The entry goes in without a screen; showTop makes it when the tab is shown.
    stack->push(new StackEntry(screenInfo(tab.firstScreen), {}, stack));
    m_stacks.append(stack);
    m_tabs.append(new TabEntry(tab, this));
    return tabCount() - 1;
}

void Navigator::start(int tab)
{
    // With no current tab, setCurrentTab neither returns early for the same index nor finds an
    // entry to leave.
    m_currentTab = -1;
    setCurrentTab(tab);
}

void Navigator::setCurrentTab(int tab)
{
    if (tab == m_currentTab || tab < 0 || tab >= tabCount())
        return;
    // Must run while m_currentTab still names the old tab, because currentEntry reads it.
    if (StackEntry *leaving = currentEntry(); leaving && !leaving->info().keptAlive)
        discard(leaving);
    m_currentTab = tab;
    emit currentTabChanged();
    emit topChanged();
    showTop(tab);
}

QAbstractItemModel *Navigator::stackModel(int tab) const
{
    return stack(tab);
}

StackEntry *Navigator::currentEntry() const
{
    // An index out of range, such as the -1 before start, gives a null stack.
    TabStack *current = stack(m_currentTab);
    return current ? current->top() : nullptr;
}

Screen *Navigator::topScreen(int tab) const
{
    TabStack *s = stack(tab);
    return s && s->top() ? s->top()->screen() : nullptr;
}

Screen *Navigator::activeScreen() const
{
    return topScreen(m_currentTab);
}

bool Navigator::tabBarVisible() const
{
    StackEntry *entry = currentEntry();
    return !entry || entry->tabBarShown();
}

void Navigator::push(Screen *from, const QString &name, const QVariant &data)
{
    TabStack *target = from ? stack(from->tab()) : nullptr;
    Q_ASSERT_X(m_registrations.contains(name), "Navigator::push", qPrintable(name));
    if (!target || !m_registrations.contains(name))
        return;
    // The covered screen may be `from` itself. Discarding only schedules its deletion, so
    // from->tab() can still be read below.
    if (StackEntry *covered = target->top(); covered && !covered->info().keptAlive)
        discard(covered);
    target->push(new StackEntry(screenInfo(name), data, target));
    if (from->tab() == m_currentTab)
        emit topChanged();
    showTop(from->tab());
}

bool Navigator::pop(Screen *from)
{
    TabStack *target = from ? stack(from->tab()) : nullptr;
    // The first screen of a stack stays, and a second pop from the same screen returns false,
    // since its entry has left the stack by then.
    if (!target || target->depth() < 2 || target->top()->screen() != from)
        return false;
    StackEntry *popped = target->takeTop();
    discard(popped);
    if (from->tab() == m_currentTab)
        emit topChanged();
    // After the shell has let go of the entry's bar buttons, whose drawings go later too.
    popped->deleteLater();
    showTop(from->tab());
    return true;
}

void Navigator::restartTab(int tab)
{
    TabStack *target = stack(tab);
    if (!target || !target->at(0))
        return;
    // Read before dropDownTo takes away the entry that holds it.
    const QString firstScreen = target->at(0)->screenName();
    dropDownTo(target, 0);
    target->push(new StackEntry(screenInfo(firstScreen), {}, target));
    if (tab == m_currentTab)
        emit topChanged();
    showTop(tab);
}

void Navigator::deviceBack()
{
    if (m_popUp)
        return;
    if (Screen *screen = activeScreen())
        screen->deviceBack();
}

void Navigator::openPopUp(Screen *over, QObject *popUp)
{
    // Replacing an open pop-up emits popUpChanged twice, first with none open and then with the
    // new one.
    if (m_popUp && m_popUp != popUp)
        closePopUp(m_popUp);
    m_popUp = popUp;
    m_popUpOwner = over;
    emit popUpChanged();
}

void Navigator::closePopUp(QObject *popUp)
{
    // A late close from a pop-up already replaced must not take away its successor.
    if (!popUp || m_popUp != popUp)
        return;
    m_popUp = nullptr;
    m_popUpOwner = nullptr;
    emit popUpChanged();
}

void Navigator::showNotice(const QString &text)
{
    showNotice(text, QString(), {});
}

void Navigator::showNotice(
    const QString &text, const QString &actionText, std::function<void()> action)
{
    // Starting a running timer begins its time anew, so a repeated notice stays for its full span.
    m_noticeTimer->start(actionText.isEmpty() ? noticeMilliseconds : actionNoticeMilliseconds);
    // Replaced even when both texts are unchanged, so a tap runs the latest action.
    m_noticeAction = std::move(action);
    if (text != m_notice || actionText != m_noticeActionText) {
        m_notice = text;
        m_noticeActionText = actionText;
        emit noticeChanged();
    }
    emit noticeShown();
}

void Navigator::takeNoticeAction()
{
    // Taken from the notice first: the action may show another one.
    const std::function<void()> action = std::exchange(m_noticeAction, {});
    dismissNotice();
    if (action)
        action();
}

void Navigator::dismissNotice()
{
    m_noticeTimer->stop();
    m_noticeAction = {};
    if (m_notice.isEmpty())
        return;
    m_notice.clear();
    m_noticeActionText.clear();
    emit noticeChanged();
}

void Navigator::showFirstScreen(int tab)
{
    TabStack *target = stack(tab);
    if (!target)
        return;
    // For a hidden tab this first makes and activates whatever is on top. If that covers the first
    // screen, it is dropped below and the first screen is activated after it.
    setCurrentTab(tab);
    if (target->depth() < 2)
        return;
    // A stack of three loses its upper two entries here, with a single topChanged for both.
    dropDownTo(target, 1);
    emit topChanged();
    showTop(tab);
}

void Navigator::dropDownTo(TabStack *target, int depth)
{
    while (target->depth() > depth) {
        StackEntry *entry = target->takeTop();
        discard(entry);
        // After the shell has let go of the entry's bar buttons, as a pop does.
        entry->deleteLater();
    }
}

void Navigator::showRefusedPage(const QUrl &url)
{
    // If the copy fails, no further notice follows; the old one is already dismissed when the
    // action runs.
    showNotice(tr("No browser could open the page."), tr("Copy link"), [this, url] {
        if (BrowserOpener::copyToClipboard(url))
            showNotice(tr("Link copied"));
    });
}

void Navigator::realize(int tab, StackEntry *entry)
{
    Screen *screen = m_registrations.value(entry->screenName()).factory();
    screen->attach(this, entry->screenName(), tab, entry->data());
    // The entry needs its screen before creationComplete, which may push or pop: push discards
    // through the entry, and pop compares its screen with the caller.
    entry->setScreen(screen);
    screen->creationComplete();
}

void Navigator::discard(StackEntry *entry)
{
    Screen *screen = entry->screen();
    if (!screen)
        return;
    // A pop-up goes with the screen it was opened over.
    if (m_popUpOwner == screen)
        closePopUp(m_popUp);
    entry->setScreen(nullptr);
    // Later, because the screen may be the one whose handler asked for this.
    screen->deleteLater();
}

// Brings the top screen of a tab to life and, while that tab is shown, announces it as the
// active screen. Creation may itself push another screen; only the one left on top is active.
void Navigator::showTop(int tab)
{
    // A hidden tab is left alone; setCurrentTab calls this again when the tab is shown.
    if (tab != m_currentTab)
        return;
    StackEntry *entry = stack(tab)->top();
    if (!entry->screen())
        realize(tab, entry);
    // The top is read again because creationComplete may have pushed. That inner push has already
    // activated its own screen, and this entry is now covered.
    if (entry == stack(tab)->top() && entry->screen())
        activate(entry->screen());
}

void Navigator::activate(Screen *screen)
{
    // The screen's own listeners hear of it first, then its activate runs, and the navigator's
    // listeners come last, after whatever activate did.
    emit screen->activated();
    screen->activate();
    emit screenActivated(screen);
}
