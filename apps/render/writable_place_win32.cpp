// Files on Windows, by their wide names: CreateFileW and WriteFile, and
// MoveFileExW, which replaces a file that is there (the C runtime's rename
// refuses to). Failures say the system's own reason.

#include "writable_place.h"
#include "windows/utf8_text.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>

namespace korva_render
{
namespace
{
/** The system's words for an error, without the line end and full stop. */
std::string reason (DWORD error)
{
    wchar_t* text = nullptr;
    FormatMessageW (FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                    error, 0, (LPWSTR) &text, 0, nullptr);
    std::string result;
    if (text != nullptr)
    {
        result = korva::utf8 (text);
        LocalFree (text);
    }
    while (! result.empty() && (result.back() == '\n' || result.back() == '\r' || result.back() == '.' || result.back() == ' '))
        result.pop_back();
    return result.empty() ? "error " + std::to_string ((unsigned long) error) : result;
}

std::string folder_of (const std::string& path)
{
    const auto slash = path.find_last_of ("\\/");
    if (slash == std::string::npos)
        return ".";
    return path.substr (0, slash + (slash == 0 || path[slash - 1] == ':' ? 1 : 0));
}
} // namespace

bool check_writable_place (const std::string& path, std::string& error)
{
    // Making the temporary file is the real test: permissions, read-only
    // drives and missing folders all show here.
    const auto probe = korva::wide (temporary_name_beside (path));
    const HANDLE file = CreateFileW (probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
    {
        const DWORD failure = GetLastError();
        error = "cannot write " + path + ": " + reason (failure)
              + (failure == ERROR_PATH_NOT_FOUND ? " (folder " + folder_of (path) + ")" : std::string());
        return false;
    }
    CloseHandle (file);
    DeleteFileW (probe.c_str());
    return true;
}

std::string write_whole_file (const std::string& path, const void* data, size_t size)
{
    const HANDLE file = CreateFileW (korva::wide (path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return reason (GetLastError());
    const auto* bytes = static_cast<const char*> (data);
    while (size > 0)
    {
        DWORD written = 0;
        const DWORD chunk = (DWORD) std::min<size_t> (size, 1u << 30);
        if (! WriteFile (file, bytes, chunk, &written, nullptr) || written == 0)
        {
            const DWORD failure = GetLastError();
            CloseHandle (file);
            return written == 0 && failure == ERROR_SUCCESS ? std::string ("nothing was written") : reason (failure);
        }
        bytes += written;
        size -= written;
    }
    if (! CloseHandle (file))
        return reason (GetLastError());
    return {};
}

std::string replace_file (const std::string& from, const std::string& to)
{
    if (MoveFileExW (korva::wide (from).c_str(), korva::wide (to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return reason (GetLastError());
}

void remove_file (const std::string& path)
{
    DeleteFileW (korva::wide (path).c_str());
}
} // namespace korva_render
