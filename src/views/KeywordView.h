#pragma once

#include "views/View.h"

// Placeholder until the screen is built: shows its title and leads back.
class KeywordView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")

public:
    explicit KeywordView(Main *app, QObject *parent = nullptr);

    QString title() const override;
};
