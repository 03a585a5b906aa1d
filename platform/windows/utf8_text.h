#pragma once
// UTF-8, the text of Korva's own code, to and from the UTF-16 that Windows'
// wide calls take and give (file names, command lines, system messages).

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

namespace korva
{
inline std::wstring wide (const std::string& utf8)
{
    if (utf8.empty())
        return {};
    const int n = MultiByteToWideChar (CP_UTF8, 0, utf8.data(), (int) utf8.size(), nullptr, 0);
    std::wstring text ((size_t) n, L'\0');
    MultiByteToWideChar (CP_UTF8, 0, utf8.data(), (int) utf8.size(), text.data(), n);
    return text;
}

/** A wide text that ends with a null. */
inline std::string utf8 (const wchar_t* text)
{
    const int n = WideCharToMultiByte (CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1)
        return {};
    std::string result ((size_t) n, '\0');
    WideCharToMultiByte (CP_UTF8, 0, text, -1, result.data(), n, nullptr, nullptr);
    result.pop_back(); // the null
    return result;
}
} // namespace korva
