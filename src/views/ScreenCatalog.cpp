/*
 * Gives the navigator a description and a factory for each screen registered here. No screen is
 * built during registration: the factory runs later, when the navigator calls it, and holds just
 * the application pointer. The application object therefore has to live for as long as the
 * factories may be called.
 */
#include "views/ScreenCatalog.h"

#include "platform/navigation/Navigator.h"
#include "views/About.h"
#include "views/Help.h"
#include "views/KeywordAddView.h"
#include "views/KeywordView.h"
#include "views/KeywordsView.h"
#include "views/Login.h"
#include "views/NewsView.h"
#include "views/SettingsView.h"

namespace {

const BarButton backBtn {QStringLiteral("backBtn"), BarButton::Area::Navigation, {}};

// T needs a constructor that can be called with the application pointer alone.
template<typename T>
void add(Navigator *navigator, Main *app, ScreenInfo info)
{
    // The screen is made without a parent, so whoever calls the factory has to see to its
    // lifetime.
    navigator->registerScreen(info, [app] { return new T(app); });
}

} // namespace

void ScreenCatalog::registerScreens(Navigator *navigator, Main *app)
{
    using Area = BarButton::Area;
    add<KeywordsView>(navigator, app,
        {QStringLiteral("KeywordsView"), QStringLiteral("Keywords"), true, true,
            {{QStringLiteral("addKeywordBtn"), Area::Action, QStringLiteral("add")}}});
    // This entry is the one without a title.
    add<KeywordView>(
        navigator, app, {QStringLiteral("KeywordView"), QString(), false, false, {backBtn}});
    add<KeywordAddView>(navigator, app,
        {QStringLiteral("KeywordAddView"), QStringLiteral("New Keyword Research"), false, false,
            {backBtn}});
    add<Login>(navigator, app,
        {QStringLiteral("Login"), QStringLiteral("Login / SignUp"), false, false, {}});
    add<NewsView>(
        navigator, app, {QStringLiteral("NewsView"), QStringLiteral("News"), true, true, {}});
    add<SettingsView>(navigator, app,
        {QStringLiteral("SettingsView"), QStringLiteral("Settings"), true, false, {}});
    add<About>(navigator, app,
        {QStringLiteral("About"), QStringLiteral("About"), false, false, {backBtn}});
    add<Help>(
        navigator, app, {QStringLiteral("Help"), QStringLiteral("Help"), false, false, {backBtn}});
}
