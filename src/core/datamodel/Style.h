#pragma once

namespace datamodel {

// The presentation style of a property. No entity of this app styles anything, so the only
// style there is the shared empty one, which sets nothing.
class Style
{
public:
    static const Style *empty()
    {
        static const Style none;
        return &none;
    }
};

} // namespace datamodel
