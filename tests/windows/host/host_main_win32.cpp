// The CLAP host tests on Windows. They run in a throwaway wine prefix, so the
// plug-in's settings land in that prefix's user folder, never a real one.

#include <gtest/gtest.h>

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
