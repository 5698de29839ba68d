#pragma once
// "level catalogue": one line per stored level with its blocks, segments, props, finish and
// road x range.
#include <iosfwd>

namespace yokus {

// Returns 0, or 1 when a stored level cannot be built (its line then carries the message).
int RunCatalogueCommand(std::ostream& out);

}  // namespace yokus
