#include "KeywordsView.h"

KeywordsView::KeywordsView(Main *app, QObject *parent)
    : View(app, parent)
{ }
