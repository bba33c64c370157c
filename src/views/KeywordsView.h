#pragma once

#include "View.h"

class KeywordsView : public View
{
    Q_OBJECT

public:
    explicit KeywordsView(Main *app, QObject *parent = nullptr);
};
