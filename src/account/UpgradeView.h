#pragma once

#include "core/application/View.h"
#include "core/controls/Control.h"

// Why a research was not started (the account's plan does not include it) and the way to the
// upgrade page of the product's web site.
class UpgradeView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(Control *bodyLabel MEMBER bodyLabel CONSTANT FINAL)
    Q_PROPERTY(Control *upgradeBtn MEMBER upgradeBtn CONSTANT FINAL)

public:
    explicit UpgradeView(Main *app, QObject *parent = nullptr);

    Control *const bodyLabel = new Control(this,
        tr("Your Orvane plan does not include this research. Upgrade your account on the "
           "Orvane web site to start more keyword researches, then come back and start it "
           "again."));
    Control *const upgradeBtn = new Control(this, tr("Upgrade my account"));

    Q_INVOKABLE void upgradeBtn_clickHandler();
};
