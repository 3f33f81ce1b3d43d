/// Makes blocks of new fail in a test, as they would with the memory used up. Only the test programs that link
/// RefusedBlocks.cpp have it (cmake/Tests.cmake): it replaces their every form of new and delete with the C library's.
#pragma once

#include <cstddef>

namespace q7 {

/// Whether a block of `size` bytes fails. It may neither allocate nor wait.
using BlockRefusal = bool (*)(size_t size);

/// Every block asked for until nullptr is given again.
void RefuseBlocks(BlockRefusal refuses);

}  // namespace q7
