// The CLAP host tests run with a throwaway home folder, so that the plug-ins
// they load never read or write the real user's settings.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main (int argc, char** argv)
{
    ::unsetenv ("XDG_CONFIG_HOME");
    std::string home = (std::filesystem::temp_directory_path() / "korva-clap-home-XXXXXX").string();
    if (::mkdtemp (home.data()) == nullptr)
        return 1;
    ::setenv ("HOME", home.c_str(), 1);

    testing::InitGoogleTest (&argc, argv);
    const int result = RUN_ALL_TESTS();

    std::error_code ignored;
    std::filesystem::remove_all (home, ignored);
    return result;
}
