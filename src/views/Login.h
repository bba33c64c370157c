#pragma once

#include "View.h"

class Login : public View
{
    Q_OBJECT

public:
    explicit Login(Main *app, QObject *parent = nullptr);
};
