#pragma once

#include "views/View.h"

class NewsView : public View
{
    Q_OBJECT

public:
    explicit NewsView(Main *app, QObject *parent = nullptr);
};
