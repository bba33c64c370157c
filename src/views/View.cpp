#include "views/View.h"

#include "Main.h"
#include "platform/settings/SettingsStore.h"

View::View(Main *app, QObject *parent)
    : Screen(parent)
    , m_app(app)
{ }

StoredCredentials View::storedCredentials() const
{
    SettingsStore *pm = m_app->pm();
    return {pm->value(QStringLiteral("username")).toString(),
        pm->value(SettingsStore::passwordKey).toString()};
}
