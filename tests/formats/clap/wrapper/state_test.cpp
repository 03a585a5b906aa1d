// The wrapper's stream helpers: every byte passes however the stream splits
// them, and streams that misbehave end the transfer instead of hanging it.

#include "clap_state.h"

#include <gtest/gtest.h>

namespace
{
using korva::clap::read_all;
using korva::clap::write_all;

// Hands out at most three bytes per call, then 0 once the bytes run out, which CLAP defines as end
// of stream. The stream's ctx holds this object's own address, so a reader must stay where it was
// built.
struct reader
{
    std::vector<char> bytes;
    size_t position = 0;
    int64_t answer = 0; // used when not 0: returned instead of reading
    clap_istream stream { this, [] (const clap_istream* s, void* buffer, uint64_t size) -> int64_t {
                             auto& r = *static_cast<reader*> (s->ctx);
                             if (r.answer != 0)
                                 return r.answer;
                             // With 10000 bytes this gives 3333 pieces of 3 and a last one of 1.
                             const auto n = std::min<uint64_t> ({ size, 3, r.bytes.size() - r.position });
                             std::memcpy (buffer, r.bytes.data() + r.position, n);
                             r.position += n;
                             return (int64_t) n;
                         } };
};

TEST (WrapperState, ReadsEverythingInSmallPiecesUpToTheLimit)
{
    reader r;
    for (int i = 0; i < 10000; ++i)
        r.bytes.push_back ((char) i);
    juce::MemoryBlock got;
    ASSERT_TRUE (read_all (&r.stream, got, 10000));
    EXPECT_EQ (got, juce::MemoryBlock (r.bytes.data(), r.bytes.size()));

    reader longer;
    // One byte over the limit must fail the whole read, not return a shortened block.
    longer.bytes.assign (10001, 'x');
    juce::MemoryBlock too_much;
    EXPECT_FALSE (read_all (&longer.stream, too_much, 10000));
}

TEST (WrapperState, StreamsThatLieOrFailEndTheTransfer)
{
    // -1 is CLAP's read error; 1 << 40 claims far more than the limit of 1 << 20, with nothing
    // written to the buffer.
    for (int64_t answer : { (int64_t) -1, (int64_t) 1 << 40 })
    {
        reader r;
        r.answer = answer;
        juce::MemoryBlock got;
        EXPECT_FALSE (read_all (&r.stream, got, 1 << 20)) << answer;
    }

    struct writer
    {
        int64_t answer;
        int calls = 0;
    };
    // An error, no progress, and a claim of 1000 bytes taken when only 10 exist.
    for (int64_t answer : { (int64_t) -1, (int64_t) 0, (int64_t) 1000 })
    {
        writer w { answer };
        clap_ostream s { &w, [] (const clap_ostream* st, const void*, uint64_t) -> int64_t {
                            auto& self = *static_cast<writer*> (st->ctx);
                            ++self.calls;
                            return self.answer;
                        } };
        const char data[10] = {};
        EXPECT_FALSE (write_all (&s, data, sizeof (data))) << answer;
        // The answer never changes, so retrying after 0 would loop forever.
        EXPECT_EQ (w.calls, 1);
    }
}
} // namespace
