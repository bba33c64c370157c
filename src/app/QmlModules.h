#pragma once

#include <QtQml/qqmlextensionplugin.h>

// The app's QML modules are linked in statically: a program that shows the app's QML includes
// this once, so that the engine finds every module.
#include "app/QmlModules.h"
Q_IMPORT_QML_PLUGIN(Orvane_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ResearchPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_NewsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_AccountPlugin)
