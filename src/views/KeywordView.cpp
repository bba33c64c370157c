#include "views/KeywordView.h"

#include "valueObjects/Keyword.h"

KeywordView::KeywordView(Main *app, QObject *parent)
    : View(app, parent)
{ }

// The keyword of the research it was handed.
QString KeywordView::title() const
{
    const auto *keyword
        = dynamic_cast<const valueObjects::Keyword *>(datamodel::entityFromVariant(data()));
    return keyword ? keyword->keyword() : QString();
}
