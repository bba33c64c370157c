/*
 * Declares a View that QML can name but not create.
 */
#pragma once

#include "views/View.h"

class NewsView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")

public:
    explicit NewsView(Main *app, QObject *parent = nullptr);
};
