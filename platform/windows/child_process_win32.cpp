// Child processes on Windows, through CreateProcessW. The argument vector
// becomes one command line, each argument quoted the way the C runtime and
// CommandLineToArgvW split it again. The child inherits exactly the handles
// it gets as standard input, output and error (an attribute list names
// them; every other inheritable handle of this process stays here), starts
// in a process group of its own, and is waited for through its process
// handle.

#include "child_process.h"
#include "windows/utf8_text.h"

#include <windows.h>

#include <cerrno>
#include <fcntl.h>
#include <io.h>

namespace korva
{
namespace
{
/** Appends one argument: bare when nothing in it needs quotes, otherwise in
    quotes, with the backslashes before a quote (or before the closing
    quote) doubled and each quote escaped. */
void append_argument (std::wstring& line, const std::wstring& argument)
{
    if (! argument.empty() && argument.find_first_of (L" \t\n\v\"") == std::wstring::npos)
    {
        line += argument;
        return;
    }
    line += L'"';
    size_t backslashes = 0;
    for (const wchar_t c : argument)
    {
        if (c == L'\\')
        {
            ++backslashes;
            continue;
        }
        if (c == L'"')
            line.append (backslashes * 2 + 1, L'\\');
        else
            line.append (backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append (backslashes * 2, L'\\');
    line += L'"';
}

bool is_file (const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW (path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

/** The program a name stands for: a path as it is, a bare name looked up in
    the folders of PATH (as NAME.exe too when it has no extension). Empty
    when there is none. */
std::wstring find_program (const std::wstring& name)
{
    std::vector<std::wstring> candidates { name };
    if (name.find (L'.') == std::wstring::npos)
        candidates.push_back (name + L".exe");

    if (name.find_first_of (L"\\/:") != std::wstring::npos)
    {
        for (const auto& candidate : candidates)
            if (is_file (candidate))
                return candidate;
        return {};
    }

    const DWORD size = GetEnvironmentVariableW (L"PATH", nullptr, 0);
    std::wstring path (size, L'\0');
    path.resize (GetEnvironmentVariableW (L"PATH", path.data(), size));
    size_t start = 0;
    while (start <= path.size())
    {
        auto end = path.find (L';', start);
        if (end == std::wstring::npos)
            end = path.size();
        auto folder = path.substr (start, end - start);
        start = end + 1;
        if (folder.size() >= 2 && folder.front() == L'"' && folder.back() == L'"')
            folder = folder.substr (1, folder.size() - 2);
        if (folder.empty())
            continue;
        if (folder.back() != L'\\' && folder.back() != L'/')
            folder += L'\\';
        for (const auto& candidate : candidates)
            if (is_file (folder + candidate))
                return folder + candidate;
    }
    return {};
}

int error_number (DWORD error)
{
    switch (error)
    {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
            return EACCES;
        case ERROR_BAD_EXE_FORMAT:
            return ENOEXEC;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return ENOMEM;
        default:
            return EINVAL;
    }
}
} // namespace

int make_pipe (int fds[2])
{
    // Binary, so that frames pass unchanged; not inheritable, so that a
    // child gets an end only through the handle list below.
    return _pipe (fds, 1 << 20, _O_BINARY | _O_NOINHERIT) == 0 ? 0 : errno;
}

long read_pipe (int fd, void* buffer, unsigned size)
{
    return _read (fd, buffer, size);
}

void close_pipe_end (int fd)
{
    _close (fd);
}

child_process::~child_process()
{
    stop();
}

int child_process::start (const std::vector<std::string>& arguments, const std::vector<handed_descriptor>& handed)
{
    if (arguments.empty() || id >= 0)
        return EINVAL;

    // Standard input, output and error are this process's own unless handed.
    HANDLE standard[3] = { GetStdHandle (STD_INPUT_HANDLE), GetStdHandle (STD_OUTPUT_HANDLE), GetStdHandle (STD_ERROR_HANDLE) };
    for (const auto& d : handed)
    {
        if (d.in_child < 0 || d.in_child > 2)
            return EINVAL;
        const auto handle = (HANDLE) _get_osfhandle (d.here);
        if (handle == INVALID_HANDLE_VALUE)
            return EBADF;
        standard[d.in_child] = handle;
    }

    const auto program = find_program (wide (arguments[0]));
    if (program.empty())
        return ENOENT;
    std::wstring line;
    for (const auto& argument : arguments)
    {
        if (! line.empty())
            line += L' ';
        append_argument (line, wide (argument));
    }

    // Inheritable copies of the three handles, the only ones the child gets.
    HANDLE copies[3] = { nullptr, nullptr, nullptr };
    std::vector<HANDLE> inherited;
    const auto self = GetCurrentProcess();
    for (int i = 0; i < 3; ++i)
        if (standard[i] != nullptr && standard[i] != INVALID_HANDLE_VALUE
            && DuplicateHandle (self, standard[i], self, &copies[i], 0, TRUE, DUPLICATE_SAME_ACCESS))
            inherited.push_back (copies[i]);
    auto close_copies = [&] {
        for (auto* copy : copies)
            if (copy != nullptr)
                CloseHandle (copy);
    };

    SIZE_T list_size = 0;
    InitializeProcThreadAttributeList (nullptr, 1, 0, &list_size);
    std::vector<char> list_memory (list_size);
    auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST> (list_memory.data());
    if (! InitializeProcThreadAttributeList (list, 1, 0, &list_size))
    {
        close_copies();
        return error_number (GetLastError());
    }
    if (! inherited.empty())
        UpdateProcThreadAttribute (list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited.data(),
                                   inherited.size() * sizeof (HANDLE), nullptr, nullptr);

    STARTUPINFOEXW startup {};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = copies[0];
    startup.StartupInfo.hStdOutput = copies[1];
    startup.StartupInfo.hStdError = copies[2];
    startup.lpAttributeList = list;

    // A program without a console of its own (the standalone program) starts
    // console programs without opening a console window for them.
    DWORD flags = EXTENDED_STARTUPINFO_PRESENT | CREATE_NEW_PROCESS_GROUP;
    if (GetConsoleWindow() == nullptr)
        flags |= CREATE_NO_WINDOW;

    PROCESS_INFORMATION started {};
    const BOOL ok = CreateProcessW (program.c_str(), line.data(), nullptr, nullptr, inherited.empty() ? FALSE : TRUE,
                                    flags, nullptr, nullptr, &startup.StartupInfo, &started);
    const DWORD error = GetLastError();
    DeleteProcThreadAttributeList (list);
    close_copies();
    if (! ok)
        return error_number (error);

    CloseHandle (started.hThread);
    process = started.hProcess;
    id = (long) started.dwProcessId;
    return 0;
}

int child_process::wait()
{
    if (id < 0)
        return -1;
    WaitForSingleObject ((HANDLE) process, INFINITE);
    DWORD code = (DWORD) -1;
    GetExitCodeProcess ((HANDLE) process, &code);
    CloseHandle ((HANDLE) process);
    process = nullptr;
    id = -1;
    return (int) code;
}

void child_process::terminate() const
{
    if (id >= 0)
        TerminateProcess ((HANDLE) process, 143);
}

int child_process::stop()
{
    if (id < 0)
        return -1;
    TerminateProcess ((HANDLE) process, 143);
    return wait();
}
} // namespace korva
