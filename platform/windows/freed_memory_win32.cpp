// The C runtime's heap keeps what a closed editor freed; _heapmin hands its
// unused pages back to the system.

#include "freed_memory.h"

#include <malloc.h>

namespace korva::clap
{
void give_back_freed_memory()
{
    _heapmin();
}
} // namespace korva::clap
