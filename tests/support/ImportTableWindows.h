#pragma once

// Watching a module's calls into Windows at the boundary: the slot of its import table through
// which it calls a function of a system library, replaced for as long as a test watches.
#include <windows.h>

namespace testing_support {

// The slot through which `module` calls `function` of `library`, or null when it imports no
// such function by name.
ULONG_PTR* ImportSlot(HMODULE module, const char* library, const char* function);

// Writes `value` into the slot, which the loader leaves read-only.
void PutImport(ULONG_PTR* slot, ULONG_PTR value);

}  // namespace testing_support
