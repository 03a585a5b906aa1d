// Where the window system's own queue wakes the toolkit's event loop, no
// input is left waiting unseen.

#include "waiting_input.h"

namespace korva
{
void pass_on_waiting_input()
{
}
} // namespace korva
