#pragma once

#include "Schema.h"

#include <map>
#include <string>

// The generated files of a schema, by file name: for each entity <X> the headers <X>.h,
// _Super_<X>.h and _<X>EntityMetadata.h and the source <X>.cpp, and Entities.cpp, which
// lists every entity class in the registry. The code stays thin: the mechanism lives in the
// data-model runtime, the generated members only name it.
std::map<std::string, std::string> writeEntities(const Schema &schema);
