#pragma once

#include "views/View.h"

// Placeholder until the screen is built: shows its title and leads back.
class KeywordAddView : public View
{
    Q_OBJECT

public:
    explicit KeywordAddView(Main *app, QObject *parent = nullptr);

    Q_INVOKABLE void backBtn_clickHandler();
};
