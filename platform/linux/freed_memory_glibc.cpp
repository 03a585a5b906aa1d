// The GNU C library keeps freed memory in the arena of the thread that
// allocated it; malloc_trim releases the whole free pages of every arena.

#include "freed_memory.h"

#include <malloc.h>

namespace korva::clap
{
void give_back_freed_memory()
{
    malloc_trim (0);
}
} // namespace korva::clap
