// Preloaded into Ardour's Lua session tool: every call of Ardour's
// Session::set_dirty (what marks a session as changed, with a "*" in the
// window's title and a question when quitting) appends a line to the file
// named by KORVA_DIRTY_LOG, then goes on to Ardour's own. The tool's Lua
// bindings can set the flag but not read it; a call made after the session
// has finished loading is one that marks it changed. With KORVA_DIRTY_STACKS
// set, each line is followed by the calls that led to it (for finding who
// marks a session; backtrace() may allocate, so only for diagnosis).

#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace ARDOUR
{
class Session
{
public:
    void set_dirty();
};
} // namespace ARDOUR

void ARDOUR::Session::set_dirty()
{
    using function = void (*) (ARDOUR::Session*);
    static const auto ardours = reinterpret_cast<function> (dlsym (RTLD_NEXT, "_ZN6ARDOUR7Session9set_dirtyEv"));

    if (const char* path = std::getenv ("KORVA_DIRTY_LOG"))
    {
        // A single write of a whole line, safe from Ardour's audio thread.
        const int file = open (path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (file >= 0)
        {
            static const char line[] = "set_dirty\n";
            [[maybe_unused]] const auto written = write (file, line, sizeof line - 1);
            if (std::getenv ("KORVA_DIRTY_STACKS") != nullptr)
            {
                void* frames[48];
                backtrace_symbols_fd (frames, backtrace (frames, 48), file);
            }
            close (file);
        }
    }
    if (ardours != nullptr)
        ardours (this);
}
