// korva-render's system parts on Windows: the arguments read back from the
// wide command line, a console control handler for a stop, the console
// checked for the progress bar, a scratch file in the temporary folder, and
// ffmpeg.exe looked for beside korva-render.exe, then on PATH.

#include "render_system.h"
#include "windows/utf8_text.h"

#include <windows.h>

#include <io.h>
#include <shellapi.h>

namespace korva_render
{
namespace
{
std::atomic<bool>* stop_flag = nullptr;

BOOL WINAPI on_console_event (DWORD event)
{
    if (stop_flag == nullptr)
        return FALSE;
    stop_flag->store (true);
    // Closing the console ends the program when this returns: the render
    // gets a moment to stop at its next frame and remove what is unfinished.
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        Sleep (3000);
    return TRUE;
}

/** The folder korva-render.exe is in, with its separator. */
std::wstring own_folder()
{
    std::wstring path (MAX_PATH, L'\0');
    for (;;)
    {
        const DWORD n = GetModuleFileNameW (nullptr, path.data(), (DWORD) path.size());
        if (n < path.size())
        {
            path.resize (n);
            break;
        }
        path.resize (path.size() * 2);
    }
    return path.substr (0, path.find_last_of (L"\\/") + 1);
}
} // namespace

const char* const folder_separators = "\\/";

std::vector<std::string> program_arguments (int, char**)
{
    // The narrow argv is in the system's code page; the wide command line
    // keeps every name as it was typed.
    int count = 0;
    auto** wide = CommandLineToArgvW (GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back (korva::utf8 (wide[i]));
    LocalFree (wide);
    return arguments;
}

void stop_when_asked (std::atomic<bool>& flag)
{
    stop_flag = &flag;
    SetConsoleCtrlHandler (on_console_event, TRUE);
}

bool errors_go_to_a_terminal()
{
    DWORD mode = 0;
    return GetConsoleMode (GetStdHandle (STD_ERROR_HANDLE), &mode) != 0;
}

std::FILE* scratch_file()
{
    // The C runtime's tmpfile() writes into the root of the drive, where a
    // user may not make files; this one is in the user's temporary folder
    // and is deleted when closed.
    wchar_t folder[MAX_PATH + 1], name[MAX_PATH + 1];
    if (GetTempPathW (MAX_PATH + 1, folder) == 0 || GetTempFileNameW (folder, L"kr", 0, name) == 0)
        return nullptr;
    auto* file = _wfopen (name, L"w+bD");
    if (file == nullptr)
        DeleteFileW (name);
    return file;
}

long process_number()
{
    return (long) GetCurrentProcessId();
}

void give_way_to_the_drawing()
{
    // Left at the drawing's priority: Windows runs a lower one only when no
    // thread of a higher one is ready, anywhere on the machine, so a render
    // beside a busy program would all but stop; and with a graphics card the
    // drawing leaves the processor mostly free anyway.
}

std::string encoder_program (const std::optional<std::string>& named)
{
    if (named)
        return *named;
    const auto beside = own_folder() + L"ffmpeg.exe";
    const DWORD attributes = GetFileAttributesW (beside.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return korva::utf8 (beside.c_str());
    return "ffmpeg.exe"; // looked up in PATH
}

std::string encoder_missing (const std::optional<std::string>& named)
{
    if (named)
        return "ffmpeg.exe was not found at " + *named + " (--ffmpeg names the program)";
    return "ffmpeg.exe was not found: put it beside korva-render.exe or on PATH, or name it with --ffmpeg";
}
} // namespace korva_render
