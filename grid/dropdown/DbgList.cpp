// The access errors of the bars' button list.
#include "grid/dropdown/DbgList.h"

#include "platform/rtl/Exceptions.h"

namespace grid {

void RaiseDbgListReadError(int index)
{
    if (index < 0) rtl::RaiseListIndexError(index);
    throw rtl::Exception("Index out of bounds in list read access");
}

void RaiseDbgListWriteError(int index)
{
    if (index < 0) rtl::RaiseListIndexError(index);
    throw rtl::Exception("Index out of bounds in list write access");
}

}  // namespace grid
