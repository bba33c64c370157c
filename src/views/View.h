#pragma once

#include "platform/navigation/Screen.h"

class Main;

// A screen of this app: a screen that can reach the application object.
class View : public Screen
{
    Q_OBJECT

public:
    explicit View(Main *app, QObject *parent = nullptr);

    Main *app() const { return m_app; }

private:
    Main *m_app;
};
