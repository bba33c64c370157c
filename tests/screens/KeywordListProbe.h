#pragma once

#include <QStringList>

class KeywordsView;

// What the keyword list shows, read back as a user would see it.
QStringList rowLabels(const KeywordsView *view);
// Neither loading nor signing in: the rows can be tapped.
bool listLoaded(const KeywordsView *view);
