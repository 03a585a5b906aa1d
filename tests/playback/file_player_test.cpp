// The file player: formats decoded, rates converted, every frame played once
// (or looped without a gap), pausing, starting part way, and files that
// cannot be played.

#include "file_player.h"
#include "sound_stream.h"
#include "sound_fixture.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <thread>
#include <vector>

using namespace playback_test;

namespace
{
using channels = std::vector<std::vector<float>>;

/** Plays until the player has finished or `limit` frames came out, in
    blocks of `block`; only the frames that came from the file are kept. */
channels play (playback::file_player& player, long limit, int block = 512)
{
    channels out ((size_t) player.channels());
    channels piece ((size_t) player.channels(), std::vector<float> ((size_t) block));
    std::vector<float*> pointers;
    for (auto& p : piece)
        pointers.push_back (p.data());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (20);
    while ((long) out[0].size() < limit && ! player.finished() && std::chrono::steady_clock::now() < deadline)
    {
        const int want = (int) std::min<long> (block, limit - (long) out[0].size());
        const int got = player.render (pointers.data(), want);
        for (size_t c = 0; c < out.size(); ++c)
            out[c].insert (out[c].end(), piece[c].begin(), piece[c].begin() + got);
        if (got < want)
            std::this_thread::sleep_for (std::chrono::milliseconds (2)); // the reading thread is behind
    }
    return out;
}

/** Frequency of a channel from its rising zero crossings, between frames `from` and `to`. */
double frequency (const std::vector<float>& x, double rate, size_t from, size_t to)
{
    long first = -1, last = -1, count = 0;
    for (size_t i = from + 1; i < to && i < x.size(); ++i)
        if (x[i - 1] < 0.0f && x[i] >= 0.0f)
        {
            if (first < 0)
                first = (long) i;
            last = (long) i;
            ++count;
        }
    return count > 1 ? (double) (count - 1) * rate / (double) (last - first) : 0.0;
}

/** Smallest and largest distance from the centre of the left-right figure. */
std::pair<float, float> radius_range (const channels& x, size_t from, size_t to)
{
    float low = 1e9f, high = 0.0f;
    for (size_t i = from; i < to && i < x[0].size(); ++i)
    {
        const float r = std::hypot (x[0][i], x[1][i]);
        low = std::min (low, r);
        high = std::max (high, r);
    }
    return { low, high };
}

std::unique_ptr<playback::file_player> open_playing (const std::string& path, double rate,
                                                     playback::file_player::start from = {})
{
    std::string error;
    auto player = playback::file_player::open (path, rate, error, from);
    EXPECT_NE (player, nullptr) << error;
    if (player != nullptr)
        player->set_playing (true);
    return player;
}

// ---------------------------------------------------------------------------

struct format_case
{
    const char* name;
    int format;
    long length_tolerance; // frames: lossy codecs may pad or trim a little
    float radius_tolerance;
};

void PrintTo (const format_case& c, std::ostream* os) { *os << c.name; }

class Formats : public testing::TestWithParam<format_case> {};

// A stereo circle (sine left, cosine right) at 44.1 kHz, played at 48 kHz:
// the length scales with the rate, the pitch stays, the figure stays round.
TEST_P (Formats, DecodeAStereoCircleAtTheOutputRate)
{
    const auto& c = GetParam();
    sound_folder folder;
    const auto path = folder.write (std::string ("circle.") + c.name, c.format, 44100, 2, 22050, circle (441.0, 44100));
    auto player = open_playing (path, 48000.0);
    ASSERT_NE (player, nullptr);
    EXPECT_EQ (player->channels(), 2);
    EXPECT_EQ (player->file_rate(), 44100.0);

    const auto out = play (*player, 100000);
    EXPECT_TRUE (player->finished());
    EXPECT_NEAR ((double) out[0].size(), 24000.0, (double) c.length_tolerance);
    EXPECT_NEAR (frequency (out[0], 48000.0, 4000, 20000), 441.0, 441.0 * 0.003);
    EXPECT_NEAR (frequency (out[1], 48000.0, 4000, 20000), 441.0, 441.0 * 0.003);
    const auto [low, high] = radius_range (out, 4000, 20000);
    EXPECT_GT (low, 0.5f - c.radius_tolerance);
    EXPECT_LT (high, 0.5f + c.radius_tolerance);
}

INSTANTIATE_TEST_SUITE_P (Files, Formats, testing::Values (
    format_case { "wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 0.01f },
    format_case { "aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 2, 0.01f },
    format_case { "flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, 0.01f },
    format_case { "ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1200, 0.08f },
    format_case { "mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2400, 0.08f }),
    [] (const auto& test) { return std::string (test.param.name); });

// ---------------------------------------------------------------------------

class Rates : public testing::TestWithParam<int> {};

// Any file rate comes out at the output rate with its pitch and its length in
// seconds kept.
TEST_P (Rates, ConvertToTheOutputRate)
{
    const int rate = GetParam();
    sound_folder folder;
    const auto path = folder.write ("tone.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, rate, 2, rate / 4, circle (300.0, rate));
    auto player = open_playing (path, 48000.0);
    ASSERT_NE (player, nullptr);
    const auto out = play (*player, 100000);
    EXPECT_NEAR ((double) out[0].size(), 12000.0, 3.0);
    EXPECT_NEAR (frequency (out[0], 48000.0, 1000, 11000), 300.0, 0.5);
    const auto [low, high] = radius_range (out, 1000, 11000);
    EXPECT_GT (low, 0.49f);
    EXPECT_LT (high, 0.51f);
}

INSTANTIATE_TEST_SUITE_P (Files, Rates, testing::Values (8000, 22050, 44100, 48000, 96000),
                          [] (const auto& test) { return std::to_string (test.param) + "Hz"; });

// ---------------------------------------------------------------------------

float ramp (int, long n) { return -0.5f + 0.001f * (float) n; }

class FilePlayer : public testing::Test
{
protected:
    sound_folder folder;
    std::string ramp_file = folder.write ("ramp.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 1, 1000, ramp);
};

// Blocks that do not divide the file: every frame once, in order, then
// silence over whatever the buffer held; finished only after the last frame.
TEST_F (FilePlayer, PlaysEveryFrameOnceThenSilence)
{
    auto player = open_playing (ramp_file, 48000.0);
    ASSERT_NE (player, nullptr);
    std::vector<float> block (300);
    float* out[] = { block.data() };
    std::vector<float> played;
    std::vector<int> counts;
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_FALSE (player->finished()) << "block " << i;
        std::fill (block.begin(), block.end(), 9.0f);
        const int got = player->render (out, 300);
        counts.push_back (got);
        played.insert (played.end(), block.begin(), block.begin() + got);
        for (int f = got; f < 300; ++f)
            ASSERT_EQ (block[(size_t) f], 0.0f) << "block " << i << " frame " << f;
        if (got < 300)
            break;
    }
    EXPECT_EQ (counts, (std::vector<int> { 300, 300, 300, 100 }));
    EXPECT_TRUE (player->finished());
    ASSERT_EQ (played.size(), 1000u);
    for (long n = 0; n < 1000; ++n)
        ASSERT_EQ (played[(size_t) n], ramp (0, n)) << "frame " << n;
}

// A looping file goes on with its beginning at once, frame for frame.
TEST_F (FilePlayer, LoopsWithoutAGap)
{
    auto player = open_playing (ramp_file, 48000.0, { 0.0, true });
    ASSERT_NE (player, nullptr);
    const auto out = play (*player, 3500, 512);
    ASSERT_EQ (out[0].size(), 3500u);
    EXPECT_FALSE (player->finished());
    for (long n = 0; n < 3500; ++n)
        ASSERT_EQ (out[0][(size_t) n], ramp (0, n % 1000)) << "frame " << n;
}

// Loop switched on once the reader has read to the end (the whole short file
// is read ahead at the start) but before the end is heard: the file goes on
// with its beginning, frame for frame at equal rates.
TEST_F (FilePlayer, LoopSwitchedOnAfterTheEndWasReadStillLoops)
{
    auto player = open_playing (ramp_file, 48000.0);
    ASSERT_NE (player, nullptr);
    auto out = play (*player, 300, 300);
    ASSERT_EQ (out[0].size(), 300u);
    player->set_looping (true);
    // The rest of the pass is in the ring; the reading thread (every 10 ms)
    // goes on before it has been played.
    std::this_thread::sleep_for (std::chrono::milliseconds (200));
    const auto rest = play (*player, 2700, 300);
    out[0].insert (out[0].end(), rest[0].begin(), rest[0].end());
    ASSERT_EQ (out[0].size(), 3000u);
    EXPECT_FALSE (player->finished());
    for (long n = 0; n < 3000; ++n)
        ASSERT_EQ (out[0][(size_t) n], ramp (0, n % 1000)) << "frame " << n;

    // Switched off again, what has been read ahead plays out and the file
    // ends at its end.
    player->set_looping (false);
    const auto last = play (*player, 1000000, 300);
    EXPECT_TRUE (player->finished());
    ASSERT_FALSE (last[0].empty());
    EXPECT_EQ (last[0].back(), ramp (0, 999));
    EXPECT_EQ ((last[0].size() + 3000) % 1000, 0u);
}

// Looped through the rate converter, a figure made of whole periods stays
// round across the joins: no gap, no click, no restart of the filter.
TEST_F (FilePlayer, LoopsWithoutAGapThroughTheConverter)
{
    const auto path = folder.write ("loop.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2, 4410, circle (441.0, 44100));
    auto player = open_playing (path, 48000.0, { 0.0, true });
    ASSERT_NE (player, nullptr);
    const auto out = play (*player, 4 * 4800);
    ASSERT_EQ (out[0].size(), 4u * 4800u);
    const auto [low, high] = radius_range (out, 200, out[0].size());
    EXPECT_GT (low, 0.49f);
    EXPECT_LT (high, 0.51f);
}

// Paused, it gives silence and keeps its place; it opens paused.
TEST_F (FilePlayer, PauseKeepsThePlace)
{
    std::string error;
    auto player = playback::file_player::open (ramp_file, 48000.0, error);
    ASSERT_NE (player, nullptr) << error;
    std::vector<float> block (250, 9.0f);
    float* out[] = { block.data() };
    EXPECT_EQ (player->render (out, 250), 0) << "a file opens paused";
    EXPECT_EQ (block[0], 0.0f);

    player->set_playing (true);
    EXPECT_EQ (player->render (out, 250), 250);
    player->set_playing (false);
    std::fill (block.begin(), block.end(), 9.0f);
    EXPECT_EQ (player->render (out, 250), 0);
    EXPECT_EQ (block[100], 0.0f);
    EXPECT_DOUBLE_EQ (player->position_seconds(), 250.0 / 48000.0);

    player->set_playing (true);
    EXPECT_EQ (player->render (out, 250), 250);
    EXPECT_EQ (block[0], ramp (0, 250));
}

// Opened part way in (as after a change of the device's rate), it starts there.
TEST_F (FilePlayer, StartsPartWayIn)
{
    auto player = open_playing (ramp_file, 48000.0, { 600.0 / 48000.0, false });
    ASSERT_NE (player, nullptr);
    const auto out = play (*player, 100000);
    ASSERT_EQ (out[0].size(), 400u);
    EXPECT_EQ (out[0][0], ramp (0, 600));
    EXPECT_EQ (out[0][399], ramp (0, 999));
}

// ---------------------------------------------------------------------------

struct bad_case
{
    const char* name;
    std::string bytes; // empty name of bytes: no file at all
    bool exists;
};

void PrintTo (const bad_case& c, std::ostream* os) { *os << c.name; }

class Unplayable : public testing::TestWithParam<bad_case> {};

TEST_P (Unplayable, GivesNoPlayerAndSaysWhy)
{
    const auto& c = GetParam();
    sound_folder folder;
    const auto path = c.exists ? folder.write_bytes (c.name, c.bytes) : (folder.root / c.name).string();
    std::string error;
    EXPECT_EQ (playback::file_player::open (path, 48000.0, error), nullptr);
    EXPECT_FALSE (error.empty());
}

INSTANTIATE_TEST_SUITE_P (Files, Unplayable, testing::Values (
    bad_case { "missing.wav", "", false },
    bad_case { "empty.wav", "", true },
    bad_case { "notes.txt", "These are notes, not sound.\n", true },
    bad_case { "cut.wav", std::string ("RIFF\x24\x08\x00\x00WAVEfmt ", 16), true }),
    [] (const auto& test) {
        std::string name = test.param.name;
        return name.substr (0, name.find ('.'));
    });

// A FLAC cut off half way (a broken copy): the player and the stream play
// what could be read, about half, and say why they stopped short; the whole
// file says nothing. Its right channel is noise, so that the cut falls in
// the middle of the file's bytes.
TEST_F (FilePlayer, DamagedFilePlaysToTheDamageAndSaysWhy)
{
    const long frames = 96000;
    const auto path = folder.write ("long.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 2, frames, [] (int c, long n) {
        return c == 0 ? 0.5f * (float) std::sin (0.01 * n) : (float) ((n * 7919) % 1000) / 1000.0f - 0.5f;
    });
    const auto whole = folder.write_bytes ("whole.flac", [&] {
        std::ifstream in (path, std::ios::binary);
        return std::string (std::istreambuf_iterator<char> (in), std::istreambuf_iterator<char>());
    }());
    std::filesystem::resize_file (path, std::filesystem::file_size (path) / 2);

    struct case_
    {
        std::string file;
        bool damaged;
    };
    for (const auto& c : { case_ { whole, false }, case_ { path, true } })
    {
        auto player = open_playing (c.file, 48000.0);
        ASSERT_NE (player, nullptr);
        const auto out = play (*player, 2 * frames);
        EXPECT_TRUE (player->finished()) << c.file;
        const auto played = (long) out[0].size();

        std::string error;
        auto stream = playback::sound_stream::open (c.file, 48000.0, error);
        ASSERT_NE (stream, nullptr) << error;
        std::vector<float> piece (2 * 1000);
        long streamed = 0;
        while (const long got = stream->read (piece.data(), 1000))
            streamed += got;
        EXPECT_TRUE (stream->ended());

        if (c.damaged)
        {
            EXPECT_GT (played, frames / 4);
            EXPECT_LT (played, frames * 3 / 4);
            EXPECT_EQ (streamed, played);
            EXPECT_FALSE (player->read_error().empty());
            EXPECT_FALSE (stream->failure().empty());
        }
        else
        {
            EXPECT_EQ (played, frames);
            EXPECT_EQ (streamed, frames);
            EXPECT_EQ (player->read_error(), "");
            EXPECT_EQ (stream->failure(), "");
        }
    }
}

TEST_F (FilePlayer, NeedsAnOutputRate)
{
    std::string error;
    EXPECT_EQ (playback::file_player::open (ramp_file, 0.0, error), nullptr);
    EXPECT_FALSE (error.empty());
}
} // namespace
