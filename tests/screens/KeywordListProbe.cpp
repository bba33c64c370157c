/*
 * Reads the keyword list as it is shown: labels come from the renderer, not from the entities.
 */
#include "KeywordListProbe.h"

#include "platform/datamodel/EntityListModel.h"
#include "valueObjects/Keyword.h"
#include "views/KeywordItemRenderer.h"
#include "views/KeywordsView.h"

QStringList rowLabels(const KeywordsView *view)
{
    QStringList result;
    datamodel::EntityListModel *rows = view->rows();
    // The cast is unchecked, so each row has to be a Keyword.
    for (int i = 0; i < rows->count(); ++i)
        result << KeywordItemRenderer::getLabel(
            *std::static_pointer_cast<valueObjects::Keyword>(rows->entityAt(i)));
    return result;
}

bool listLoaded(const KeywordsView *view)
{
    return view->keywordsList->isEnabled() && !view->keywordsBusyIndicator->isVisible();
}
