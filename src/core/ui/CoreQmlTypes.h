#pragma once

#include "core/application/Main.h"
#include "core/application/View.h"
#include "core/controls/Control.h"
#include "core/controls/ListControl.h"
#include "core/display/ColourScheme.h"
#include "core/display/DensityClass.h"
#include "core/display/TextScale.h"
#include "core/navigation/BarButtonEntry.h"
#include "core/navigation/Navigator.h"
#include "core/navigation/Screen.h"
#include "core/navigation/StackEntry.h"
#include "core/navigation/TabEntry.h"

#include <QAbstractItemModel>
#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

// The core's other rooms know no QML; these declarations make their types known to the module
// Orvane.Ui, which every feature's pages import, so that pages are typed and their bindings
// compile.

// The model of a list control, typed for the bindings that hand it to a list view.
struct ForeignItemModel
{
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_ANONYMOUS
};

struct ForeignControl
{
    Q_GADGET
    QML_FOREIGN(Control)
    QML_NAMED_ELEMENT(Control)
    QML_UNCREATABLE("A control belongs to its screen.")
};

struct ForeignListControl
{
    Q_GADGET
    QML_FOREIGN(ListControl)
    QML_NAMED_ELEMENT(ListControl)
    QML_UNCREATABLE("A list control belongs to its screen.")
};

struct ForeignMain
{
    Q_GADGET
    QML_FOREIGN(Main)
    QML_NAMED_ELEMENT(Main)
    QML_UNCREATABLE("The application object is made once, by the app.")
};

struct ForeignView
{
    Q_GADGET
    QML_FOREIGN(View)
    QML_NAMED_ELEMENT(View)
    QML_UNCREATABLE("Screens are made by the navigator.")
};

struct ForeignScreen
{
    Q_GADGET
    QML_FOREIGN(Screen)
    QML_NAMED_ELEMENT(Screen)
    QML_UNCREATABLE("Screens are made by the navigator.")
};

struct ForeignNavigator
{
    Q_GADGET
    QML_FOREIGN(Navigator)
    QML_NAMED_ELEMENT(Navigator)
    QML_UNCREATABLE("The navigator belongs to the application object.")
};

struct ForeignStackEntry
{
    Q_GADGET
    QML_FOREIGN(StackEntry)
    QML_NAMED_ELEMENT(StackEntry)
    QML_UNCREATABLE("Stack entries are made by the navigator.")
};

struct ForeignBarButtonEntry
{
    Q_GADGET
    QML_FOREIGN(BarButtonEntry)
    QML_NAMED_ELEMENT(BarButtonEntry)
    QML_UNCREATABLE("Bar buttons are declared with their screen.")
};

struct ForeignTabEntry
{
    Q_GADGET
    QML_FOREIGN(TabEntry)
    QML_NAMED_ELEMENT(TabEntry)
    QML_UNCREATABLE("Tabs are declared with the application.")
};

// The shell's density class, one per engine: the shell hands it over before it loads QML.
struct ForeignDensity
{
    Q_GADGET
    QML_FOREIGN(DensityClass)
    QML_NAMED_ELEMENT(Density)
    QML_SINGLETON

public:
    // The engine property under which the shell hands it over.
    static constexpr const char *densityProperty = "orvaneDensity";

    static DensityClass *create(QQmlEngine *engine, QJSEngine *);
};

struct ForeignColourScheme
{
    Q_GADGET
    QML_FOREIGN(ColourScheme)
    QML_NAMED_ELEMENT(ColourScheme)
    QML_SINGLETON

public:
    // The engine property under which the shell hands over the application's scheme. An
    // engine without one (a test of the theme alone) gets a scheme of its own, which follows
    // the platform and Qt's switch.
    static constexpr const char *colourSchemeProperty = "orvaneColourScheme";

    static ColourScheme *create(QQmlEngine *engine, QJSEngine *);
};

// Made by the engine, once: it reads the application's default font.
struct ForeignTextScale
{
    Q_GADGET
    QML_FOREIGN(TextScale)
    QML_NAMED_ELEMENT(TextScale)
    QML_SINGLETON
};
