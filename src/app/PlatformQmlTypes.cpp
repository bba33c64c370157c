#include "app/PlatformQmlTypes.h"

#include <QQmlEngine>

DensityClass *ForeignDensity::create(QQmlEngine *engine, QJSEngine *)
{
    auto *density = engine->property(densityProperty).value<DensityClass *>();
    Q_ASSERT_X(density, "Density", "the shell hands its density class to the engine");
    // The shell owns it; the engine must not delete it.
    QQmlEngine::setObjectOwnership(density, QQmlEngine::CppOwnership);
    return density;
}
