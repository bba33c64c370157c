#pragma once

// White space of XML: space, tab, LF and CR.
inline bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
