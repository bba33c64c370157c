#include "app/ScreenCatalog.h"

#include "Main.h"
#include "platform/navigation/Navigator.h"
#include "views/About.h"
#include "views/Help.h"
#include "views/KeywordAddView.h"
#include "views/KeywordView.h"
#include "views/KeywordsView.h"
#include "views/Login.h"
#include "views/NewsView.h"
#include "views/SettingsView.h"
#include "views/UpgradeView.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ScreenCatalog", text);
}

struct Flags
{
    bool tabBarShown = false;
    bool keptAlive = false;
};

// A screen registered under its class name, made with the application object.
template<typename T>
void add(Main *app, const QString &title, Flags flags, QList<BarButton> buttons = {})
{
    const QString name = Screen::screenName<T>();
    app->navigator()->registerScreen(
        {name, title, flags.tabBarShown, flags.keptAlive, buttons}, [app] { return new T(app); });
}

template<typename T>
void addTab(Main *app, const QString &name, const QString &label)
{
    app->navigator()->addTab({name, label, name, Screen::screenName<T>()});
}

} // namespace

void ScreenCatalog::install(Main *app)
{
    using Area = BarButton::Area;
    const BarButton backBtn {
        QStringLiteral("backBtn"), Area::Navigation, {}, QStringLiteral("\u2190"), tr("Back")};
    const Flags tabRoot {true, false};
    const Flags keptTabRoot {true, true};
    const Flags pushed {};

    add<KeywordsView>(app, QStringLiteral("Keywords"), keptTabRoot,
        {{QStringLiteral("addKeywordBtn"), Area::Action, QStringLiteral("add"), {},
            tr("New keyword research")}});
    add<KeywordView>(app, QString(), pushed,
        {backBtn,
            {QStringLiteral("searchBtn"), Area::Action, QStringLiteral("search"), {},
                tr("Find keywords")},
            {QStringLiteral("deleteBtn"), Area::Action, QStringLiteral("delete"), {},
                tr("Delete this research")}});
    add<KeywordAddView>(app, QStringLiteral("New Keyword Research"), pushed, {backBtn});
    add<UpgradeView>(app, QStringLiteral("Upgrade Information"), pushed, {backBtn});
    add<Login>(app, QStringLiteral("Login / SignUp"), pushed);
    add<NewsView>(app, QStringLiteral("News"), keptTabRoot);
    add<SettingsView>(app, QStringLiteral("Settings"), tabRoot);
    add<About>(app, QStringLiteral("About"), pushed, {backBtn});
    add<Help>(app, QStringLiteral("Help"), pushed, {backBtn});

    // In the order of Main::Tab.
    addTab<KeywordsView>(app, QStringLiteral("keywords"), tr("Keywords"));
    addTab<NewsView>(app, QStringLiteral("news"), tr("News"));
    addTab<SettingsView>(app, QStringLiteral("settings"), tr("Settings"));
}
