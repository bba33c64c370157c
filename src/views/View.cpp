#include "views/View.h"

View::View(Main *app, QObject *parent)
    : Screen(parent)
    , m_app(app)
{ }
