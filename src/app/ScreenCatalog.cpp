#include "app/ScreenCatalog.h"

#include "account/About.h"
#include "account/Help.h"
#include "account/Login.h"
#include "account/SettingsView.h"
#include "account/UpgradeView.h"
#include "core/application/Main.h"
#include "core/navigation/Navigator.h"
#include "news/NewsView.h"
#include "research/KeywordAddView.h"
#include "research/KeywordView.h"
#include "research/KeywordsView.h"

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

// The QML modules of the features, as their pages' folder under qrc:/Orvane/.
constexpr auto research = "Research";
constexpr auto news = "News";
constexpr auto account = "Account";

// A screen registered under its class name, made with the application object and shown in the
// page named after it, in its feature's QML module.
template<typename T>
ScreenCatalog::Entry screen(
    Main *app, const char *module, const QString &title, Flags flags, QList<BarButton> buttons = {})
{
    const QString name = Screen::screenName<T>();
    const QUrl page(QStringLiteral("qrc:/Orvane/%1/%2Page.qml").arg(QLatin1String(module), name));
    return {{name, title, flags.tabBarShown, flags.keptAlive, buttons, page}, &T::staticMetaObject,
        [app] { return new T(app); }};
}

template<typename T>
void addTab(Main *app, const QString &name, const QString &label)
{
    app->navigator()->addTab({name, label, name, Screen::screenName<T>()});
}

} // namespace

QList<ScreenCatalog::Entry> ScreenCatalog::screens(Main *app)
{
    using Area = BarButton::Area;
    const BarButton backBtn {QStringLiteral("backBtn"), Area::Navigation, {},
        QStringLiteral("\u2190"), Texts::tr("Back")};
    const Flags tabRoot {true, false};
    const Flags keptTabRoot {true, true};
    const Flags pushed {};

    return {
        screen<KeywordsView>(app, research, Texts::tr("Keywords"), keptTabRoot,
            {{QStringLiteral("addKeywordBtn"), Area::Action, QStringLiteral("add"), {},
                Texts::tr("New keyword research")}}),
        screen<KeywordView>(app, research, QString(), pushed,
            {backBtn,
                {QStringLiteral("deleteBtn"), Area::Action, QStringLiteral("delete"), {},
                    Texts::tr("Delete this research")}}),
        screen<KeywordAddView>(app, research, Texts::tr("New Keyword Research"), pushed, {backBtn}),
        screen<UpgradeView>(app, account, Texts::tr("Upgrade Information"), pushed, {backBtn}),
        screen<Login>(app, account, Texts::tr("Login / SignUp"), pushed),
        screen<NewsView>(app, news, Texts::tr("News"), keptTabRoot),
        screen<SettingsView>(app, account, Texts::tr("Settings"), tabRoot),
        screen<About>(app, account, Texts::tr("About"), pushed, {backBtn}),
        screen<Help>(app, account, Texts::tr("Help"), pushed, {backBtn}),
    };
}

void ScreenCatalog::install(Main *app)
{
    for (const Entry &entry : screens(app))
        app->navigator()->registerScreen(entry.info, entry.factory);

    // In the order of Main::Tab.
    addTab<KeywordsView>(app, QStringLiteral("keywords"), Texts::tr("Keywords"));
    addTab<NewsView>(app, QStringLiteral("news"), Texts::tr("News"));
    addTab<SettingsView>(app, QStringLiteral("settings"), Texts::tr("Settings"));
}
