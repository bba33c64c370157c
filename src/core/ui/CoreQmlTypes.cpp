#include "core/ui/CoreQmlTypes.h"

#include <QQmlEngine>

DensityClass *ForeignDensity::create(QQmlEngine *engine, QJSEngine *)
{
    auto *density = engine->property(densityProperty).value<DensityClass *>();
    Q_ASSERT_X(density, "Density", "the shell hands its density class to the engine");
    // The shell owns it; the engine must not delete it.
    QQmlEngine::setObjectOwnership(density, QQmlEngine::CppOwnership);
    return density;
}

ColourScheme *ForeignColourScheme::create(QQmlEngine *engine, QJSEngine *)
{
    if (auto *scheme = engine->property(colourSchemeProperty).value<ColourScheme *>()) {
        // The application object owns it; the engine must not delete it.
        QQmlEngine::setObjectOwnership(scheme, QQmlEngine::CppOwnership);
        return scheme;
    }
    return new ColourScheme(); // the engine owns a singleton that it made
}
