#include "app/ScreenCatalog.h"

#include "app/Main.h"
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

// The texts of the screen map, translated when the map is made (after the app has loaded its
// translation); names stay as they are, for the navigator finds screens and tabs by them.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ScreenCatalog)
};

struct Flags
{
    bool tabBarShown = false;
    bool keptAlive = false;
};

// A screen registered under its class name, made with the application object and shown in the
// page named after it.
template<typename T>
void add(Main *app, const QString &title, Flags flags, QList<BarButton> buttons = {})
{
    const QString name = Screen::screenName<T>();
    const QUrl page(QStringLiteral("qrc:/Orvane/views/%1Page.qml").arg(name));
    app->navigator()->registerScreen(
        {name, title, flags.tabBarShown, flags.keptAlive, buttons, page},
        [app] { return new T(app); });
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
    const BarButton backBtn {QStringLiteral("backBtn"), Area::Navigation, {},
        QStringLiteral("\u2190"), Texts::tr("Back")};
    const Flags tabRoot {true, false};
    const Flags keptTabRoot {true, true};
    const Flags pushed {};

    add<KeywordsView>(app, Texts::tr("Keywords"), keptTabRoot,
        {{QStringLiteral("addKeywordBtn"), Area::Action, QStringLiteral("add"), {},
            Texts::tr("New keyword research")}});
    add<KeywordView>(app, QString(), pushed,
        {backBtn,
            {QStringLiteral("deleteBtn"), Area::Action, QStringLiteral("delete"), {},
                Texts::tr("Delete this research")}});
    add<KeywordAddView>(app, Texts::tr("New Keyword Research"), pushed, {backBtn});
    add<UpgradeView>(app, Texts::tr("Upgrade Information"), pushed, {backBtn});
    add<Login>(app, Texts::tr("Login / SignUp"), pushed);
    add<NewsView>(app, Texts::tr("News"), keptTabRoot);
    add<SettingsView>(app, Texts::tr("Settings"), tabRoot);
    add<About>(app, Texts::tr("About"), pushed, {backBtn});
    add<Help>(app, Texts::tr("Help"), pushed, {backBtn});

    // In the order of Main::Tab.
    addTab<KeywordsView>(app, QStringLiteral("keywords"), Texts::tr("Keywords"));
    addTab<NewsView>(app, QStringLiteral("news"), Texts::tr("News"));
    addTab<SettingsView>(app, QStringLiteral("settings"), Texts::tr("Settings"));
}
