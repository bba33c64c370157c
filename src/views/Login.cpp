#include "Login.h"

Login::Login(Main *app, QObject *parent)
    : View(app, parent)
{ }
