/* A stand-in for ffmpeg.exe in the Windows tests. It reads its arguments
   from the wide command line, as ffmpeg does, and records what it was given
   into the folder that KORVA_STAND_IN_RECORD names:
     arguments  each argument in UTF-8, ended by a zero byte
     input      every byte it read on standard input, until its end
     handle     "set" when it could set the event whose handle number
                KORVA_STAND_IN_HANDLE gives (which it has only if it
                inherited it), else "not set"
   It says how many bytes it read on standard error and writes a small file
   where its last argument (without "file:") names the output. With
   KORVA_STAND_IN_MODE=fail it reads its input to the end, says so and exits
   with 1 without writing the output; with KORVA_STAND_IN_MODE=quit it reads
   nothing and exits with 1 at once; with KORVA_STAND_IN_MODE=hang it reads
   nothing and waits for ever. */

#include <windows.h>

#include <shellapi.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

static wchar_t record[MAX_PATH];

static HANDLE record_file (const wchar_t* name)
{
    wchar_t path[MAX_PATH * 2];
    swprintf (path, MAX_PATH * 2, L"%ls\\%ls", record, name);
    return CreateFileW (path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
}

static void write_all (HANDLE file, const void* data, DWORD size)
{
    DWORD written = 0;
    WriteFile (file, data, size, &written, NULL);
}

int main (void)
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW (GetCommandLineW(), &count);
    const int recording = GetEnvironmentVariableW (L"KORVA_STAND_IN_RECORD", record, MAX_PATH) > 0;
    wchar_t mode[16] = L"";
    GetEnvironmentVariableW (L"KORVA_STAND_IN_MODE", mode, 16);

    if (recording)
    {
        HANDLE file = record_file (L"arguments");
        for (int i = 0; i < count; ++i)
        {
            char text[4096];
            const int n = WideCharToMultiByte (CP_UTF8, 0, arguments[i], -1, text, sizeof text, NULL, NULL);
            write_all (file, text, (DWORD) (n > 0 ? n : 1));
        }
        CloseHandle (file);

        wchar_t number[32];
        if (GetEnvironmentVariableW (L"KORVA_STAND_IN_HANDLE", number, 32) > 0)
        {
            const int set = SetEvent ((HANDLE) (ULONG_PTR) wcstoull (number, NULL, 10)) != 0;
            file = record_file (L"handle");
            const char* word = set ? "set" : "not set";
            write_all (file, word, (DWORD) strlen (word));
            CloseHandle (file);
        }
    }

    if (wcscmp (mode, L"quit") == 0)
        return 1;
    if (wcscmp (mode, L"hang") == 0)
    {
        for (;;)
            Sleep (1000);
    }

    HANDLE input = recording ? record_file (L"input") : INVALID_HANDLE_VALUE;
    unsigned long long total = 0;
    char block[65536];
    DWORD got = 0;
    while (ReadFile (GetStdHandle (STD_INPUT_HANDLE), block, sizeof block, &got, NULL) && got > 0)
    {
        total += got;
        if (input != INVALID_HANDLE_VALUE)
            write_all (input, block, got);
    }
    if (input != INVALID_HANDLE_VALUE)
        CloseHandle (input);

    char said[128];
    const int length = snprintf (said, sizeof said, "stand-in encoder: %llu bytes read\n", total);
    write_all (GetStdHandle (STD_ERROR_HANDLE), said, (DWORD) length);
    if (wcscmp (mode, L"fail") == 0)
    {
        const char* failing = "stand-in encoder: failing as asked\n";
        write_all (GetStdHandle (STD_ERROR_HANDLE), failing, (DWORD) strlen (failing));
        return 1;
    }

    if (count > 1)
    {
        const wchar_t* output = arguments[count - 1];
        if (wcsncmp (output, L"file:", 5) == 0)
            output += 5;
        HANDLE file = CreateFileW (output, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
        if (file != INVALID_HANDLE_VALUE)
        {
            const int n = snprintf (said, sizeof said, "stand-in video of %llu bytes of frames\n", total);
            write_all (file, said, (DWORD) n);
            CloseHandle (file);
        }
    }
    LocalFree (arguments);
    return 0;
}
