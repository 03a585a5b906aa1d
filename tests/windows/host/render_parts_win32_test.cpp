// korva-render's Windows parts on their own, run under wine: the off-screen
// OpenGL context on a hidden window, child processes started through
// platform/child_process.h (against a stand-in encoder beside this program,
// which records what it was given), where ffmpeg.exe is looked for, and the
// file calls behind the temporary-file rule.

#include "stand_in_record.h"
#include "child_process.h"
#include "offscreen_context.h"
#include "render_system.h"
#include "writable_place.h"

#include <juce_opengl/juce_opengl.h>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <io.h>
#include <sstream>

namespace fs = std::filesystem;
using namespace juce::gl;

namespace
{
// The folder of the running test program, whatever the current directory is.
fs::path own_folder()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW (nullptr, path, MAX_PATH);
    return fs::path (path).parent_path();
}

// Set before main runs, from the program's own path, so the encoder has to be in the same folder
// as the test program.
const fs::path stand_in = own_folder() / "stand_in_encoder.exe";

std::string utf8 (const fs::path& path)
{
    return korva_render::utf8_name (path);
}

using stand_in_record::read_file;

/** A fresh folder of its own under the temporary folder. */
struct scratch_folder
{
    fs::path root;
    // The process id keeps runs at the same time apart. An id can come round again, so whatever an
    // earlier run left under this name is removed first.
    explicit scratch_folder (const char* name)
        : root (fs::temp_directory_path() / (std::string ("korva-render-parts-") + name + "-" + std::to_string (GetCurrentProcessId())))
    {
        fs::remove_all (root);
        fs::create_directories (root);
    }
    ~scratch_folder() { fs::remove_all (root); }
};

/** Sets an environment variable for the children started while it lives. */
struct environment_value
{
    std::wstring name;
    // A child gets a copy of the environment when it is created, so the value has to be set before
    // start is called; changing it later does not reach a running child.
    environment_value (const wchar_t* name_, const std::wstring& value) : name (name_)
    {
        SetEnvironmentVariableW (name.c_str(), value.c_str());
    }
    // A null value removes the variable, so children started afterwards do not see it.
    ~environment_value() { SetEnvironmentVariableW (name.c_str(), nullptr); }
};

using stand_in_record::recorded_arguments;

/** The visible top-level windows of this process. */
int visible_windows_of_this_process()
{
    int count = 0;
    // The callback takes no captures, so the counter travels as the LPARAM. Returning TRUE keeps
    // the enumeration going to the last window.
    EnumWindows ([] (HWND window, LPARAM counted) -> BOOL {
        DWORD process = 0;
        GetWindowThreadProcessId (window, &process);
        // EnumWindows lists the top-level windows of other processes too, hence the check of the
        // process id.
        if (process == GetCurrentProcessId() && IsWindowVisible (window))
            ++*reinterpret_cast<int*> (counted);
        return TRUE;
    }, (LPARAM) &count);
    return count;
}
} // namespace

TEST (OffscreenContext, DrawsIntoAFramebufferWithoutShowingAWindow)
{
    korva_render::offscreen_context context;
    std::string error;
    ASSERT_TRUE (context.create (error)) << error;
    EXPECT_FALSE (context.renderer_name().empty());

    GLint major = 0, minor = 0, profile = 0;
    glGetIntegerv (GL_MAJOR_VERSION, &major);
    glGetIntegerv (GL_MINOR_VERSION, &minor);
    glGetIntegerv (GL_CONTEXT_PROFILE_MASK, &profile);
    // Version 3.2 becomes 32 and 4.1 becomes 41, so one comparison covers both numbers.
    EXPECT_GE (major * 10 + minor, 32) << major << "." << minor;
    EXPECT_NE ((GLuint) profile & GL_CONTEXT_CORE_PROFILE_BIT, 0u) << "a core context";

    // A framebuffer of an odd size, cleared to one colour with a block of
    // another: both read back exactly where they were drawn.
    constexpr int width = 67, height = 45;
    GLuint texture = 0, frame_buffer = 0;
    glGenTextures (1, &texture);
    glBindTexture (GL_TEXTURE_2D, texture);
    glTexImage2D (GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers (1, &frame_buffer);
    glBindFramebuffer (GL_FRAMEBUFFER, frame_buffer);
    // The texture is the only colour target, so what is drawn and read back does not depend on the
    // hidden window's own pixels.
    glFramebufferTexture2D (GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    ASSERT_EQ (glCheckFramebufferStatus (GL_FRAMEBUFFER), (GLenum) GL_FRAMEBUFFER_COMPLETE);
    glViewport (0, 0, width, height);
    glClearColor (0.0f, 0.5f, 1.0f, 1.0f);
    glClear (GL_COLOR_BUFFER_BIT);
    glEnable (GL_SCISSOR_TEST);
    // The box covers x 10 to 29 and y 5 to 11, since 10 + 20 = 30 and 5 + 7 = 12 are the first
    // column and row outside it. glClear respects the scissor, so only this block turns red.
    glScissor (10, 5, 20, 7);
    glClearColor (1.0f, 0.0f, 0.0f, 1.0f);
    glClear (GL_COLOR_BUFFER_BIT);
    glDisable (GL_SCISSOR_TEST);

    std::vector<std::uint8_t> pixels ((size_t) width * height * 4);
    // Rows of 67 * 4 = 268 bytes then follow each other without padding, which the offsets in at()
    // count on.
    glPixelStorei (GL_PACK_ALIGNMENT, 1);
    glReadPixels (0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    EXPECT_EQ (glGetError(), (GLenum) GL_NO_ERROR);
    auto at = [&] (int x, int y) {
        // Pixel (10, 5) starts at byte (5 * 67 + 10) * 4 = 1380. glReadPixels and glScissor both
        // count rows from the bottom, so no row is flipped.
        const auto* p = pixels.data() + ((size_t) y * width + (size_t) x) * 4;
        return std::vector<int> { p[0], p[1], p[2], p[3] };
    };
    // The green of 0.5 is 127.5 in eight bits and is expected as 128.
    const std::vector<int> blue { 0, 128, 255, 255 }, red { 255, 0, 0, 255 };
    EXPECT_EQ (at (0, 0), blue);
    EXPECT_EQ (at (width - 1, height - 1), blue);
    // The first and last pixel of the red block, then its neighbours to the right and above: a
    // shift by one pixel in either direction fails one of the four.
    EXPECT_EQ (at (10, 5), red);
    EXPECT_EQ (at (29, 11), red);
    EXPECT_EQ (at (30, 11), blue);
    EXPECT_EQ (at (29, 12), blue);

    // Asked while the context is still alive, as its window would be gone after it.
    EXPECT_EQ (visible_windows_of_this_process(), 0) << "nothing shows";
    glDeleteFramebuffers (1, &frame_buffer);
    glDeleteTextures (1, &texture);
}

TEST (ChildProcess, ChildReadsBackTheSameArgumentVector)
{
    // Every argument reaches the child as it was, whatever quotes,
    // backslashes, spaces or letters it has.
    scratch_folder record ("arguments");
    const environment_value recording (L"KORVA_STAND_IN_RECORD", record.root.wstring());
    const environment_value quitting (L"KORVA_STAND_IN_MODE", L"quit");
    // Windows hands a child one command line, which the child splits again, so these are the
    // arguments that quoting can spoil. An empty one vanishes unless it is quoted. A quoted one
    // ending in a backslash would turn its closing quote into a literal one, unless that backslash
    // is doubled.
    const std::vector<std::vector<std::string>> cases {
        { "plain", "-f", "rawvideo" },
        { "two words", "", "tab\there", "new\nline" },
        { "quote\"inside", "\"", "\"\"", "ends with a quote\"" },
        { "trailing\\", "C:\\Program Files\\Korva\\", "back\\\\slashes\\\\\"quote", "\\\\server\\share" },
        { "žluťoučký kůň.wav", "čaj ünï.mp4", "file:C:\\10:30 take.wav" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.front());
        // The program's own path is the first argument and is part of the comparison below.
        std::vector<std::string> arguments { utf8 (stand_in) };
        arguments.insert (arguments.end(), c.begin(), c.end());
        korva::child_process child;
        ASSERT_EQ (child.start (arguments), 0) << "system error " << GetLastError();
        // The record is read only after the child has ended, when it is complete.
        EXPECT_EQ (child.wait(), 1);
        EXPECT_EQ (recorded_arguments (record.root), arguments);
    }
}

TEST (ChildProcess, PipesAreItsStandardInputAndErrorAndItsExitCodeIsCollected)
{
    scratch_folder record ("pipes");
    const environment_value recording (L"KORVA_STAND_IN_RECORD", record.root.wstring());
    int fds[2];
    ASSERT_EQ (korva::make_pipe (fds), 0);
    auto* messages = korva_render::scratch_file();
    ASSERT_NE (messages, nullptr);

    korva::child_process child;
    // Each pair gives a descriptor of this process and the number it has in the child: the pipe's
    // read end becomes 0, the message file 2.
    ASSERT_EQ (child.start ({ utf8 (stand_in), "file:" + utf8 (record.root / "out.mp4") },
                            { { fds[0], 0 }, { _fileno (messages), 2 } }),
               0);
    EXPECT_TRUE (child.started());
    // With this copy closed the child holds the only read end. If the child ends early, the writes
    // below then fail instead of blocking on a full pipe.
    _close (fds[0]);
    // More than the pipe holds at once, with every byte value.
    std::string frames;
    // 3 << 20 is 3,145,728 bytes. Stepping by 7 passes through all 256 values, and i / 256 starts
    // each run of 256 one higher than the last, so lost or repeated runs show. Line feeds and 0x1A
    // are among them, which a descriptor in text mode would not pass unchanged.
    for (int i = 0; i < 3 << 20; ++i)
        frames += (char) (i * 7 + i / 256);
    size_t written = 0;
    while (written < frames.size())
    {
        // At most 65,536 bytes are offered at a time, and the position moves by what was really
        // taken, which may be less.
        const int n = _write (fds[1], frames.data() + written, (unsigned) std::min<size_t> (frames.size() - written, 1 << 16));
        ASSERT_GT (n, 0);
        written += (size_t) n;
    }
    // Closing the last write end is what tells the child that its input is over. It has to come
    // before wait, or the child would wait for more bytes and this process for the child.
    _close (fds[1]);
    EXPECT_EQ (child.wait(), 0);
    // wait clears the started state, so the same object can start another child below.
    EXPECT_FALSE (child.started());

    EXPECT_TRUE (read_file (record.root / "input") == frames) << "the bytes on its standard input";
    // The child wrote through the same open file, so reading has to go back to the start.
    std::rewind (messages);
    char said[256] = {};
    std::fgets (said, sizeof said, messages);
    EXPECT_EQ (std::string (said), "stand-in encoder: " + std::to_string (frames.size()) + " bytes read\n");
    EXPECT_NE (read_file (record.root / "out.mp4").find ("stand-in video"), std::string::npos);
    std::fclose (messages);

    // Its exit code, whatever it is.
    const environment_value quitting (L"KORVA_STAND_IN_MODE", L"quit");
    ASSERT_EQ (child.start ({ utf8 (stand_in) }), 0);
    EXPECT_EQ (child.wait(), 1);
}

TEST (ChildProcess, InheritsNoHandleButThoseHandedToIt)
{
    // An inheritable event of this process (as a library may leave one): the
    // stand-in sets it through its handle number if it has it. Started
    // through child_process it does not; started the careless way,
    // inheriting every inheritable handle, it does, which shows the probe
    // can tell.
    scratch_folder record ("handles");
    SECURITY_ATTRIBUTES inheritable { sizeof (SECURITY_ATTRIBUTES), nullptr, TRUE };
    // Manual reset and not set at first: once a child sets it, it stays set, and waiting on it
    // does not clear it.
    const HANDLE event = CreateEventW (&inheritable, TRUE, FALSE, nullptr);
    ASSERT_NE (event, nullptr);
    const environment_value recording (L"KORVA_STAND_IN_RECORD", record.root.wstring());
    // An inherited handle has the same value in the child as here, so the plain number is enough
    // for a child that has it.
    const environment_value probed (L"KORVA_STAND_IN_HANDLE", std::to_wstring ((unsigned long long) (ULONG_PTR) event));
    const environment_value quitting (L"KORVA_STAND_IN_MODE", L"quit");

    korva::child_process child;
    ASSERT_EQ (child.start ({ utf8 (stand_in) }), 0);
    child.wait();
    // A timeout of zero only asks for the state. The child has ended by now, so it can no longer
    // set the event.
    EXPECT_EQ (WaitForSingleObject (event, 0), (DWORD) WAIT_TIMEOUT) << "the child had the event: " << read_file (record.root / "handle");

    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION careless {};
    // CreateProcessW may write into the command line, so it gets a buffer of its own. The quotes
    // keep a path with spaces in one piece.
    std::wstring line = L"\"" + stand_in.wstring() + L"\"";
    ASSERT_TRUE (CreateProcessW (stand_in.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &careless));
    WaitForSingleObject (careless.hProcess, INFINITE);
    CloseHandle (careless.hProcess);
    CloseHandle (careless.hThread);
    EXPECT_EQ (WaitForSingleObject (event, 0), (DWORD) WAIT_OBJECT_0) << "the careless child set it";
    CloseHandle (event);
}

TEST (ChildProcess, ProgramsAreFoundByPathOrOnPathOrNotAtAll)
{
    scratch_folder folder ("lookup");
    const environment_value quitting (L"KORVA_STAND_IN_MODE", L"quit");
    fs::copy_file (stand_in, folder.root / "encoder.exe");
    // This replaces the whole PATH. The lookup has to pass over a folder that does not exist and
    // take the quotes off the next entry to find the copy.
    const environment_value path (L"PATH", L"C:\\no\\such\\folder;\"" + folder.root.wstring() + L"\"");
    struct case_
    {
        std::string program;
        // What start is expected to return: 0, or an errno value.
        int started;
    };
    const std::vector<case_> cases {
        { "encoder", 0 },                                  // on PATH, .exe added
        { "encoder.exe", 0 },                              // on PATH
        { utf8 (folder.root / "encoder.exe"), 0 },         // a path
        { utf8 (folder.root / "encoder"), 0 },             // a path, .exe added
        { "missing", ENOENT },
        { utf8 (folder.root / "missing.exe"), ENOENT },
        { utf8 (folder.root), ENOENT },                    // a folder is no program
    };
    for (const auto& c : cases)
    {
        korva::child_process child;
        EXPECT_EQ (child.start ({ c.program }), c.started) << c.program;
        EXPECT_EQ (child.started(), c.started == 0) << c.program;
        if (c.started == 0)
            EXPECT_EQ (child.wait(), 1) << c.program;
    }
    // Handing a descriptor the child cannot have as such is refused.
    korva::child_process child;
    // The program itself can be found on PATH, so the refusal comes from the pair, which asks for
    // number 3 in the child.
    EXPECT_EQ (child.start ({ "encoder" }, { { 0, 3 } }), EINVAL);
    EXPECT_FALSE (child.started());
}

TEST (ChildProcess, StopEndsAChildThatWaitsForEver)
{
    const environment_value hanging (L"KORVA_STAND_IN_MODE", L"hang");
    korva::child_process child;
    ASSERT_EQ (child.start ({ utf8 (stand_in) }), 0);
    // A handle of the test's own, opened while the child runs. It keeps the process object, and
    // with it the id, from going away, so the child's end can still be checked once child_process
    // has let go of it.
    const HANDLE process = OpenProcess (SYNCHRONIZE, FALSE, (DWORD) child.process_id());
    ASSERT_NE (process, nullptr);
    EXPECT_EQ (child.stop(), 143);
    EXPECT_FALSE (child.started());
    // The zero timeout means that the child must already have ended when stop returns, not merely
    // been told to.
    EXPECT_EQ (WaitForSingleObject (process, 0), WAIT_OBJECT_0) << "the child is gone";
    CloseHandle (process);
    EXPECT_EQ (child.stop(), -1) << "nothing left to stop";
}

TEST (RenderSystem, FfmpegIsLookedForBesideTheProgramThenOnPath)
{
    // This test program stands where korva-render.exe would.
    const auto beside = own_folder() / "ffmpeg.exe";
    // A run that broke off may have left a copy here, which would spoil the first lookup. Removing
    // a file that is not there is no error.
    fs::remove (beside);
    EXPECT_EQ (korva_render::encoder_program ({}), "ffmpeg.exe") << "looked up on PATH";
    fs::copy_file (stand_in, beside);
    EXPECT_EQ (korva_render::encoder_program ({}), utf8 (beside));
    // A name given by the caller comes back unchanged, even though a copy stands beside the
    // program at this point.
    EXPECT_EQ (korva_render::encoder_program (std::string ("D:\\tools\\ffmpeg.exe")), "D:\\tools\\ffmpeg.exe");
    fs::remove (beside);
    EXPECT_EQ (korva_render::encoder_missing ({}),
              "ffmpeg.exe was not found: put it beside korva-render.exe or on PATH, or name it with --ffmpeg");
}

TEST (WritablePlace, TemporaryFilesStandBesideAndReplaceTheOutput)
{
    const auto pid = std::to_string (GetCurrentProcessId());
    struct name_case
    {
        std::string output, temporary;
    };
    // A dot goes in front of the name, and .part- with the process id before the extension, which
    // stays last. With process id 42, C:\out\v.mp4 gives C:\out\.v.part-42.mp4. The dot in the
    // folder a.b is not taken for the start of an extension, and slashes stay as they were given.
    // Being in the same folder keeps the later rename on one volume.
    for (const auto& c : std::vector<name_case> {
             { "C:\\out\\v.mp4", "C:\\out\\.v.part-" + pid + ".mp4" },
             { "C:/out/f001.png", "C:/out/.f001.part-" + pid + ".png" },
             { "D:\\a.b\\take", "D:\\a.b\\.take.part-" + pid },
             { "v.mkv", ".v.part-" + pid + ".mkv" },
         })
        EXPECT_EQ (korva_render::temporary_name_beside (c.output), c.temporary) << c.output;

    // The finished file takes the place of one that is there (the C
    // runtime's rename would refuse), under a name beyond ASCII too.
    scratch_folder folder ("files");
    const auto output = utf8 (folder.root / "čaj ünï.mp4");
    const auto temporary = korva_render::temporary_name_beside (output);
    std::string error;
    ASSERT_TRUE (korva_render::check_writable_place (output, error)) << error;
    // An iterator equal to the end iterator means an empty folder, so the check has removed
    // whatever it may have created.
    EXPECT_EQ (fs::directory_iterator (folder.root), fs::directory_iterator()) << "the check leaves nothing";
    // An empty string means success, any other is the error text. The old file has to be there
    // first, so that the replacement below meets an existing one.
    EXPECT_EQ (korva_render::write_whole_file (output, "old", 3), "");
    EXPECT_EQ (korva_render::write_whole_file (temporary, "new video", 9), "");
    EXPECT_EQ (korva_render::replace_file (temporary, output), "");
    EXPECT_EQ (read_file (korva_render::file_path (output)), "new video");
    // The temporary file was moved, not copied, so nothing is left under its name.
    EXPECT_FALSE (fs::exists (korva_render::file_path (temporary)));

    // A missing folder is named, with the system's reason.
    const auto nowhere = utf8 (folder.root / "no such folder" / "v.mp4");
    EXPECT_FALSE (korva_render::check_writable_place (nowhere, error));
    // rfind from position 0 can match only at the very start, so a result of 0 means that the
    // message begins with this text.
    EXPECT_EQ (error.rfind ("cannot write " + nowhere + ": ", 0), 0u) << error;
    EXPECT_NE (error.find ("(folder " + utf8 (folder.root / "no such folder") + ")"), std::string::npos) << error;
    // Both have to report an error text: the first has no folder to write into, the second no file
    // to move.
    EXPECT_NE (korva_render::write_whole_file (nowhere, "x", 1), "");
    EXPECT_NE (korva_render::replace_file (utf8 (folder.root / "gone.mp4"), output), "");
}
