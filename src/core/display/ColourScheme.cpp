/*
 * Settles on dark or light from three sources: the user's choice, an environment variable and the
 * platform's palette. Restoring, choosing and a palette event all end in update, which after
 * construction is the one place that writes both fields and emits. The environment is read anew at
 * each call of dark(), and a change of it emits nothing by itself.
 */
#include "core/display/ColourScheme.h"

#include "core/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

ColourScheme::ColourScheme(QObject *parent)
    : QObject(parent)
    , m_platformDark(paletteIsDark())
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

bool ColourScheme::dark() const
{
    // A choice of Light or Dark wins outright. Under System, the variable set to "dark" gives true
    // even while m_platformDark is false.
    Choice shown = m_choice;
    if (shown == System)
        shown = environmentChoice().value_or(m_platformDark ? Dark : Light);
    return shown == Dark;
}

void ColourScheme::restore(SettingsStore *store)
{
    setChoice(fromName(store->value(settingsKey).toString()).value_or(System));
}

void ColourScheme::choose(Choice choice, SettingsStore *store)
{
    setChoice(choice);
    store->setValue(settingsKey, name(choice));
    store->save();
}

void ColourScheme::setChoice(Choice choice)
{
    update(choice, m_platformDark);
}

void ColourScheme::setPlatformDark(bool dark)
{
    update(m_choice, dark);
}

void ColourScheme::update(Choice choice, bool platformDark)
{
    // The shown result is taken before the fields change and compared after. With the variable
    // unset, going from System to Dark on a dark platform emits choiceChanged alone, since dark()
    // was true already.
    const bool wasDark = dark();
    const bool choiceChanges = choice != m_choice;
    m_choice = choice;
    m_platformDark = platformDark;
    if (choiceChanges)
        emit choiceChanged();
    if (dark() != wasDark)
        emit darkChanged();
}

std::optional<ColourScheme::Choice> ColourScheme::environmentChoice()
{
    const QString value = qEnvironmentVariable("QT_QUICK_CONTROLS_MATERIAL_THEME").toLower();
    if (value == u"light")
        return Light;
    if (value == u"dark")
        return Dark;
    return std::nullopt;
}

std::optional<ColourScheme::Choice> ColourScheme::fromName(const QString &name)
{
    for (Choice choice : {Light, Dark, System}) {
        if (name == ColourScheme::name(choice))
            return choice;
    }
    return std::nullopt;
}

QString ColourScheme::name(Choice choice)
{
    switch (choice) {
    case Light:
        return QStringLiteral("light");
    case Dark:
        return QStringLiteral("dark");
    case System:
        break;
    }
    return QStringLiteral("system");
}

bool ColourScheme::paletteIsDark()
{
    // A palette needs a GUI application; without one the platform counts as light.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::WindowText).lightness()
        > palette.color(QPalette::Window).lightness();
}

bool ColourScheme::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application sees every event: the cheap test first.
    if (event->type() == QEvent::ApplicationPaletteChange
        && watched == QCoreApplication::instance())
        setPlatformDark(paletteIsDark());
    return QObject::eventFilter(watched, event);
}
