#pragma once

#include "platform/controls/Control.h"
#include "views/View.h"

// About the app, with a link to the product's page on the maker's web site.
class About : public View
{
    Q_OBJECT
    Q_PROPERTY(Control *aboutLinkLabel READ aboutLinkLabel CONSTANT)

public:
    explicit About(Main *app, QObject *parent = nullptr);

    Control *aboutLinkLabel() const { return m_aboutLinkLabel; }

    Q_INVOKABLE void backBtn_clickHandler();
    Q_INVOKABLE void aboutLinkLabel_clickHandler();

private:
    Control *m_aboutLinkLabel;
};
