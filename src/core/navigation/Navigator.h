#pragma once

#include "core/navigation/ScreenInfo.h"
#include "core/navigation/StackEntry.h"
#include "core/navigation/TabEntry.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QUrl>
#include <QVariant>
#include <functional>

class BrowserOpener;
class TabStack;
class QTimer;

// The one navigator of the app: one stack of screens per tab, push with data, pop, activation
// notices, which screens live on while hidden, the tab bar, modal pop-ups and the browser.
// The shell only presents its state; tests drive it without any QML.
class Navigator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged FINAL)
    Q_PROPERTY(int tabCount READ tabCount CONSTANT FINAL)
    Q_PROPERTY(QQmlListProperty<TabEntry> tabs READ tabList CONSTANT FINAL)
    Q_PROPERTY(bool tabBarVisible READ tabBarVisible NOTIFY topChanged FINAL)
    Q_PROPERTY(StackEntry *currentEntry READ currentEntry NOTIFY topChanged FINAL)
    Q_PROPERTY(QObject *popUp READ popUp NOTIFY popUpChanged FINAL)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged FINAL)
    Q_PROPERTY(QString noticeAction READ noticeAction NOTIFY noticeChanged FINAL)

public:
    using Factory = std::function<Screen *()>;

    explicit Navigator(QObject *parent = nullptr);
    ~Navigator() override;

    void registerScreen(const ScreenInfo &info, Factory factory);
    ScreenInfo screenInfo(const QString &name) const;
    // Adds a tab whose stack starts with its first screen; returns the tab's index.
    int addTab(const TabInfo &tab);
    int tabCount() const { return int(m_stacks.size()); }
    QList<TabEntry *> tabs() const { return m_tabs; }
    QQmlListProperty<TabEntry> tabList() { return {this, &m_tabs}; }

    // Shows the given tab for the first time, which creates its first screen.
    void start(int tab);
    int currentTab() const { return m_currentTab; }
    void setCurrentTab(int tab);

    TabStack *stack(int tab) const { return m_stacks.value(tab); }
    // The stack of a tab as a list model of its entries (role "entry"), for the shell.
    Q_INVOKABLE QAbstractItemModel *stackModel(int tab) const;
    StackEntry *currentEntry() const;
    Screen *topScreen(int tab) const;
    // The top screen of the shown tab, if it is alive.
    Screen *activeScreen() const;
    bool tabBarVisible() const;

    // Pushes a screen onto the stack of the requesting screen's tab.
    void push(Screen *from, const QString &name, const QVariant &data = {});
    // Pops the requesting screen; a screen that is not on top of its stack pops nothing.
    bool pop(Screen *from);
    // Starts a tab again from a new first screen, as at the start of the run: every screen of
    // its stack goes, the first one too, also one that lives on while hidden. The new first
    // screen is made when the tab is next shown (at once, if it is shown now).
    void restartTab(int tab);

    // The device's back control: the shown screen decides what it means. An open pop-up is
    // left to close itself.
    Q_INVOKABLE void deviceBack();

    BrowserOpener *browser() const { return m_browser; }
    void openPopUp(Screen *over, QObject *popUp);
    void closePopUp(QObject *popUp);
    QObject *popUp() const { return m_popUp; }

    // A short message over the shown screen about what just happened on it, such as a page
    // that no browser could open; empty when there is none. It goes after a few seconds, when
    // another screen is shown, when a page does open, or when the user taps it away.
    QString notice() const { return m_notice; }
    void showNotice(const QString &text);
    // A notice with one action beside it (its label, and what a tap on it does); it stays
    // a little longer, so that there is time to take it.
    void showNotice(const QString &text, const QString &actionText, std::function<void()> action);
    // The label of the shown notice's action; empty when it has none.
    QString noticeAction() const { return m_noticeActionText; }
    // Puts the notice away and runs its action.
    Q_INVOKABLE void takeNoticeAction();
    Q_INVOKABLE void dismissNotice();
    static constexpr int noticeMilliseconds = 6000;
    static constexpr int actionNoticeMilliseconds = 10000;

    // Shows the tab with nothing above its first screen: what covers that screen is popped.
    void showFirstScreen(int tab);

signals:
    void currentTabChanged();
    void topChanged();
    void popUpChanged();
    void noticeChanged();
    // Each time a notice is shown, also when it repeats the one on display.
    void noticeShown();
    void screenActivated(Screen *screen);

private:
    struct Registration
    {
        ScreenInfo info;
        Factory factory;
    };

    void realize(int tab, StackEntry *entry);
    void discard(StackEntry *entry);
    void showTop(int tab);
    void activate(Screen *screen);
    // Takes the entries above the depth off the stack, and their screens with them.
    void dropDownTo(TabStack *target, int depth);
    // Says that no browser opened the page, offering to copy its address instead.
    void showRefusedPage(const QUrl &url);

    QHash<QString, Registration> m_registrations;
    QList<TabStack *> m_stacks;
    QList<TabEntry *> m_tabs;
    int m_currentTab = -1;
    BrowserOpener *m_browser;
    QPointer<QObject> m_popUp;
    QPointer<Screen> m_popUpOwner;
    QString m_notice;
    QString m_noticeActionText;
    std::function<void()> m_noticeAction;
    QTimer *m_noticeTimer;
};
