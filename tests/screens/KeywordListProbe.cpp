/*
 * Reads a KeywordsView back for tests: labels come from KeywordItemRenderer in row order, each
 * entity taken as a Keyword, and loaded means the list is enabled with its busy indicator hidden.
 */
#include "KeywordListProbe.h"

#include "core/datamodel/EntityListModel.h"
#include "core/valueObjects/Keyword.h"
#include "research/KeywordItemRenderer.h"
#include "research/KeywordsView.h"

QStringList rowLabels(const KeywordsView *view)
{
    QStringList result;
    datamodel::EntityListModel *rows = view->rows();
    for (int i = 0; i < rows->count(); ++i)
        result << KeywordItemRenderer::getLabel(
            *std::static_pointer_cast<valueObjects::Keyword>(rows->entityAt(i)));
    return result;
}

bool listLoaded(const KeywordsView *view)
{
    return view->keywordsList->isEnabled() && !view->keywordsBusyIndicator->isVisible();
}
