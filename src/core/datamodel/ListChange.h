#pragma once

#include <QtGlobal>

namespace datamodel {

class ObservableList;

// One change of an observable list's content: `count` items from position `first` were
// added, removed or replaced, or (Reset) the whole content was exchanged.
struct ListChange
{
    enum class Kind { Added, Removed, Replaced, Reset };

    const ObservableList *source = nullptr;
    Kind kind = Kind::Reset;
    qsizetype first = 0;
    qsizetype count = 0;
};

} // namespace datamodel
