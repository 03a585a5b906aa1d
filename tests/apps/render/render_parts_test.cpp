// korva-render's parts on their own: the PNG encoder read back by another
// decoder, the writer threads between the drawing and a sink (order, the
// earliest failure, a blocked write cancelled, a pool that stays fixed), and
// the progress line's figures against a clock the test moves.

#include "frame_writers.h"
#include "png_frames.h"
#include "progress_line.h"

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <sstream>

using namespace korva_render;

namespace
{
/** A sink that keeps what it is given: the frame numbers in the order they
    came and the first byte of each frame. */
class recording_sink : public frame_sink
{
public:
    explicit recording_sink (int parallel_) : parallel (parallel_) {}

    bool open (int, int, int, std::string&) override { return true; }
    bool write (const std::vector<std::uint8_t>& rgba, std::string& error) override
    {
        return write_numbered (0, rgba, error);
    }
    bool write_numbered (int number, const std::vector<std::uint8_t>& rgba, std::string& error) override
    {
        if (block_at == number)
        {
            std::unique_lock<std::mutex> hold (lock);
            blocked = true;
            changed.notify_all();
            changed.wait (hold, [this] { return cancelled; });
            error = "cancelled";
            return false;
        }
        const std::lock_guard<std::mutex> hold (lock);
        numbers.push_back (number);
        first_bytes.push_back (rgba.front());
        buffers.insert (rgba.data());
        if (fail_from > 0 && number >= fail_from)
        {
            error = "cannot write frame " + std::to_string (number);
            return false;
        }
        return true;
    }
    bool finish (std::string&) override { return true; }
    void abandon() override {}
    int parallel_writes() const override { return parallel; }
    void cancel() override
    {
        const std::lock_guard<std::mutex> hold (lock);
        cancelled = true;
        changed.notify_all();
    }

    void wait_until_blocked()
    {
        std::unique_lock<std::mutex> hold (lock);
        changed.wait (hold, [this] { return blocked; });
    }

    int parallel;
    int fail_from = 0; // frames from this number fail
    int block_at = 0;  // this frame waits until cancelled
    std::mutex lock;
    std::condition_variable changed;
    bool blocked = false, cancelled = false;
    std::vector<int> numbers;
    std::vector<std::uint8_t> first_bytes;
    std::set<const std::uint8_t*> buffers;
};

/** Frames 1 to `count` handed over, each filled with its number; the count
    handed over before take() said a write had failed. */
int hand_over (frame_writers& writers, int count)
{
    for (int n = 1; n <= count; ++n)
    {
        auto* frame = writers.take();
        if (frame == nullptr)
            return n - 1;
        std::fill (frame->begin(), frame->end(), (std::uint8_t) n);
        writers.give (frame, n);
    }
    return count;
}
} // namespace

TEST (RenderPng, EncodedFramesDecodeToTheSamePixels)
{
    // Odd sizes (no row is a multiple of anything), every channel value, and
    // an alpha that is not opaque, which the file leaves out. The noise
    // leaves the compressor nothing to repeat; the checks, as black as most
    // of a scope's picture, are mostly repeats, which must shrink the file.
    struct case_
    {
        int width, height;
        bool checks;
    };
    for (const auto& c : { case_ { 1, 1, false }, case_ { 7, 5, false }, case_ { 301, 3, false }, case_ { 64, 97, false },
                           case_ { 641, 479, true } })
    {
        std::vector<std::uint8_t> rgba ((size_t) c.width * (size_t) c.height * 4);
        for (size_t i = 0; i < rgba.size(); ++i)
        {
            const auto pixel = i / 4;
            const auto x = (int) (pixel % (size_t) c.width), y = (int) (pixel / (size_t) c.width);
            rgba[i] = c.checks ? (std::uint8_t) (((x / 9 + y / 7) % 3 == 0) * (40 + 70 * (int) (i % 4)))
                               : (std::uint8_t) ((i * 2654435761u) >> 13);
        }
        const auto file = encode_png (rgba.data(), c.width, c.height);
        if (c.checks)
        {
            EXPECT_LT (file.size(), rgba.size() / 20) << c.width << "x" << c.height;
        }
        juce::MemoryInputStream in (file.data(), file.size(), false);
        const auto image = juce::PNGImageFormat().decodeImage (in);
        ASSERT_TRUE (image.isValid()) << c.width << "x" << c.height;
        ASSERT_EQ (image.getWidth(), c.width);
        ASSERT_EQ (image.getHeight(), c.height);
        int wrong = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
            {
                const auto* p = rgba.data() + ((size_t) y * (size_t) c.width + (size_t) x) * 4;
                const auto got = image.getPixelAt (x, y);
                wrong += got.getRed() != p[0] || got.getGreen() != p[1] || got.getBlue() != p[2] || got.getAlpha() != 255;
            }
        EXPECT_EQ (wrong, 0) << c.width << "x" << c.height;
    }
}

TEST (RenderWriters, FramesReachTheSinkWholeInOrderFromAFixedPool)
{
    // One writer (a video) takes the frames in order; several (PNG files)
    // take each frame once, in any order. Either way only the pool's
    // buffers are used, however many frames pass.
    for (int parallel : { 1, 3 })
    {
        recording_sink sink (parallel);
        frame_writers writers (sink, 16, 3);
        ASSERT_EQ (hand_over (writers, 200), 200);
        std::string error;
        ASSERT_TRUE (writers.finish (error)) << error;

        ASSERT_EQ (sink.numbers.size(), 200u);
        auto sorted = sink.numbers;
        std::sort (sorted.begin(), sorted.end());
        for (int n = 1; n <= 200; ++n)
            ASSERT_EQ (sorted[(size_t) n - 1], n) << parallel << " writers";
        for (size_t i = 0; i < sink.numbers.size(); ++i)
            ASSERT_EQ (sink.first_bytes[i], (std::uint8_t) sink.numbers[i]) << "frame " << sink.numbers[i] << " was overwritten before it was written";
        if (parallel == 1)
        {
            EXPECT_TRUE (std::is_sorted (sink.numbers.begin(), sink.numbers.end()));
        }
        EXPECT_LE (sink.buffers.size(), (size_t) parallel + 2) << parallel << " writers";
    }
}

TEST (RenderWriters, AFailedWriteStopsTheFramesAndSaysTheEarliest)
{
    for (int parallel : { 1, 4 })
    {
        recording_sink sink (parallel);
        sink.fail_from = 5;
        frame_writers writers (sink, 8, 3);
        const int handed = hand_over (writers, 1000);
        EXPECT_LT (handed, 1000) << "the drawing hears of the failure";
        std::string error;
        EXPECT_FALSE (writers.finish (error));
        EXPECT_EQ (error, "cannot write frame 5") << parallel << " writers";
        for (int n = 1; n < 5; ++n)
            EXPECT_NE (std::find (sink.numbers.begin(), sink.numbers.end(), n), sink.numbers.end()) << "frame " << n << " before the failure";
    }
}

TEST (RenderWriters, CancelEndsAWriteThatIsWaiting)
{
    // A write stuck on a full pipe: cancel() asks the sink to give it up and
    // returns once the writer has ended.
    recording_sink sink (1);
    sink.block_at = 2;
    frame_writers writers (sink, 8, 3);
    hand_over (writers, 3);
    sink.wait_until_blocked();
    writers.cancel();
    EXPECT_TRUE (sink.cancelled);
    EXPECT_EQ (sink.numbers, std::vector<int> { 1 }) << "frame 3, still waiting, is not written";
}

namespace
{
/** The progress line's output for frames done at 0.1 s each. */
std::string progress_text (progress_line::style how, int total, int frames, int fps)
{
    auto now = std::chrono::steady_clock::time_point {};
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream (&text, &size);
    {
        progress_line line (total, fps, how, out, [&] { return now; });
        for (int done = 1; done <= frames; ++done)
        {
            now += std::chrono::milliseconds (100);
            line.frame_done (done);
        }
        line.finish();
    }
    std::fclose (out);
    std::string result (text, size);
    std::free (text);
    return result;
}

std::vector<std::string> lines_of (const std::string& text, char end)
{
    std::vector<std::string> lines;
    std::stringstream in (text);
    for (std::string line; std::getline (in, line, end);)
        if (! line.empty())
            lines.push_back (line);
    return lines;
}
} // namespace

TEST (RenderProgress, PlainLinesComeEveryFivePercentWithTheirFigures)
{
    // 40 frames at 20 a second, 0.1 s each: half real time; at frame 2,
    // 0.2 s elapsed and 38 frames to go at 10 a second, 3.8 s.
    const auto lines = lines_of (progress_text (progress_line::style::plain, 40, 40, 20), '\n');
    ASSERT_EQ (lines.size(), 20u);
    EXPECT_EQ (lines[0], "korva-render: 5 %  2/40 frames  0:00 elapsed  0:04 left  0.50x real time");
    EXPECT_EQ (lines[9], "korva-render: 50 %  20/40 frames  0:02 elapsed  0:02 left  0.50x real time");
    EXPECT_EQ (lines[19], "korva-render: 100 %  40/40 frames  0:04 elapsed  0:00 left  0.50x real time");

    // Fewer frames than steps: a line for each frame. More frames than the
    // header said (its total was short): the total grows, nothing repeats.
    const auto three = lines_of (progress_text (progress_line::style::plain, 3, 3, 30), '\n');
    ASSERT_EQ (three.size(), 3u);
    EXPECT_EQ (three[0].substr (0, 32), "korva-render: 33 %  1/3 frames  ");
    const auto over = lines_of (progress_text (progress_line::style::plain, 10, 12, 30), '\n');
    ASSERT_EQ (over.size(), 10u);
    EXPECT_EQ (over.back().substr (0, 34), "korva-render: 100 %  10/10 frames ");
    // No total: no percentage or time left, a line every 10 s of audio.
    const auto unknown = lines_of (progress_text (progress_line::style::plain, 0, 25, 1), '\n');
    ASSERT_EQ (unknown.size(), 2u);
    EXPECT_EQ (unknown[0], "korva-render: 10 frames  0:01 elapsed  10.00x real time");
}

TEST (RenderProgress, LinesForAnotherProgramComeAfterEveryFrame)
{
    // --progress-lines: every frame, however close together, the total
    // growing past a short header's, and 0 for a total not known.
    EXPECT_EQ (progress_text (progress_line::style::lines, 3, 4, 30),
               "progress 1 3\nprogress 2 3\nprogress 3 3\nprogress 4 4\n");
    EXPECT_EQ (progress_text (progress_line::style::lines, 0, 2, 30), "progress 1 0\nprogress 2 0\n");
}

TEST (RenderProgress, TerminalLineIsRedrawnInPlaceAFewTimesASecond)
{
    // 30 frames 0.1 s apart: the first, then one at least 0.25 s after the
    // last drawn (frames 4, 7, ... 28), and the last.
    const auto text = progress_text (progress_line::style::terminal, 30, 30, 30);
    ASSERT_FALSE (text.empty());
    EXPECT_EQ (text.back(), '\n') << "the line is ended when the render is";
    EXPECT_EQ (std::count (text.begin(), text.end(), '\n'), 1);
    const auto draws = lines_of (text.substr (0, text.size() - 1), '\r');
    ASSERT_EQ (draws.size(), 11u) << text;
    EXPECT_EQ (draws[0], "[------------------------] 3 %  1/30 frames  0:00 elapsed  0:03 left  0.33x real time\x1b[K");
    EXPECT_EQ (draws.back(), "[########################] 100 %  30/30 frames  0:03 elapsed  0:00 left  0.33x real time\x1b[K");

    EXPECT_EQ (progress_text (progress_line::style::none, 30, 30, 30), "");
    EXPECT_EQ (progress_line::clock_text (3725.4), "1:02:05");
    EXPECT_EQ (progress_line::clock_text (59.6), "1:00");
}
