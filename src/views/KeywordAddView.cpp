/*
 * Passes the app and the parent on to the base view.
 */
#include "views/KeywordAddView.h"

KeywordAddView::KeywordAddView(Main *app, QObject *parent)
    : View(app, parent)
{ }
