#pragma once

#include "core/application/View.h"
#include "core/controls/Control.h"

// About the app, with a link to the product's page on the maker's web site.
class About : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(Control *aboutLinkLabel MEMBER aboutLinkLabel CONSTANT FINAL)

public:
    explicit About(Main *app, QObject *parent = nullptr);

    Control *const aboutLinkLabel = new Control(this, tr("More about Orvane"));

    Q_INVOKABLE void aboutLinkLabel_clickHandler();
};
