/*
 * Declares the help screen: two link controls that QML reads as properties, each with its own
 * click handler.
 */
#pragma once

#include "core/application/View.h"
#include "core/controls/Control.h"

// How to get an account and where the maker's other apps are.
class Help : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(Control *signupLinkLabel MEMBER signupLinkLabel CONSTANT FINAL)
    Q_PROPERTY(Control *appLinkLabel MEMBER appLinkLabel CONSTANT FINAL)

public:
    explicit Help(Main *app, QObject *parent = nullptr);

    // The pointers are const to match the CONSTANT properties: QML gets no signal if one changes.
    Control *const signupLinkLabel = new Control(this, tr("Create a free account"));
    Control *const appLinkLabel = new Control(this, tr("More apps from Brask"));

    Q_INVOKABLE void signupLinkLabel_clickHandler();
    Q_INVOKABLE void appLinkLabel_clickHandler();
};
