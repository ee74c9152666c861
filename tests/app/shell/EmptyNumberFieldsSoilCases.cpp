// The soil cases of the end-to-end test of empty number fields.
#include "tests/app/EmptyNumberFieldCases.h"

namespace emptyfields {

std::vector<TEmptyFieldCase> SoilToolCases() { return {}; }

}  // namespace emptyfields
