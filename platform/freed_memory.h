#pragma once
// Gives the memory that a closed editor freed back to the system.
//
// An editor's OpenGL work (the driver's shader compiles, textures and
// framebuffers) is allocated on JUCE's render thread, which starts with the
// first editor and ends with the last. The C library's allocator serves each
// thread from one of a limited number of arenas and keeps what a thread
// frees there for later use. In a host with many threads of its own, every
// new render thread is handed another arena, so the memory the last editor
// freed is never used again, and every editor opened and closed adds its
// share to the host's resident memory.

namespace korva::clap
{
/** Returns the whole pages of freed memory to the system. Host's main
    thread, after an editor has gone. */
void give_back_freed_memory();
} // namespace korva::clap
