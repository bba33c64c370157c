/*
 * Builds the news screen, which adds nothing to View's construction.
 */
#include "views/NewsView.h"

NewsView::NewsView(Main *app, QObject *parent)
    : View(app, parent)
{ }
