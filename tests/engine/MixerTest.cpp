/*
 * Plays the game's clips through a mixer on SDL's dummy device and counts how often each is
 * decoded, which tells what was kept in memory and what was let go of. Most checks go through
 * hear(), which starts a voice, waits until decoding is over and returns the voice to ask about or
 * to stop. The counts are static because the mixer is given a plain function as its decoder.
 */
#include <filesystem>
#include <map>
#include <mutex>
#include <ranges>
#include <span>
#include <thread>

#include "engine/audio/Mixer.h"
#include "support/EngineTest.h"
#include "support/NoThreadsToStart.h"

namespace {

/// How often each clip was decoded. Decoding threads write to it.
class DecodeCounts {
public:
    static ClipFile::Samples decode(const ClipFile& clip) {
        {
            // Held for the count alone, so that several clips can still be decoded at the same
            // time.
            const std::scoped_lock lock(mutex_);
            ++counts_[clip.name];
        }
        return clip.decode();
    }
    static int of(const std::string& name) {
        const std::scoped_lock lock(mutex_);
        return counts_[name];
    }
    static void forget() {
        const std::scoped_lock lock(mutex_);
        counts_.clear();
    }

private:
    static inline std::mutex mutex_;
    static inline std::map<std::string, int> counts_;
};

/// A sound device that is heard by nobody.
class MixerTest : public EngineTest {
protected:
    // Runs after the mixer member has been opened but before the test plays anything; the static
    // counts would otherwise carry over from the test before.
    MixerTest() { DecodeCounts::forget(); }

    static std::unique_ptr<Mixer> open(Mixer::Decoder decode) {
        // SDL reads this as its audio starts, so it has to be set before the mixer opens.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto mixer = Mixer::open(decode);
        if (!mixer) ADD_FAILURE() << "no dummy sound device";
        return mixer;
    }

    /// Plays the clip until it is heard, and says which voice that is.
    VoiceId hear(const std::string& name, bool loop = false) {
        mixer->play(++lastVoice, *ClipFile::find(name), 1, loop);
        // Gives way to the decoding threads and lets the mixer start what has become ready, until
        // nothing is left to decode.
        while (mixer->isDecoding()) {
            std::this_thread::yield();
            mixer->startWaiting();
        }
        return lastVoice;
    }

    /// Every clip of the game, the music first.
    static std::vector<std::string> everyClip() {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(resources().assetFolder() / "audio"))
            names.push_back(file.path().stem());
        std::ranges::sort(names, [](const std::string& a, const std::string& b) {
            // false sorts before true, so the music leads; within each group the names decide,
            // whatever order the directory lists them in.
            return std::pair(!a.starts_with("music"), a) < std::pair(!b.starts_with("music"), b);
        });
        return names;
    }

    std::unique_ptr<Mixer> mixer = open(&DecodeCounts::decode);
    VoiceId lastVoice = 0;
};

TEST_F(MixerTest, TheDecodedClipsReachTheirBudgetAndStayWithinIt) {
    const std::vector<std::string> clips = everyClip();
    ASSERT_GT(clips.size(), 80u);
    const std::string& music = clips[0];
    // Played early in the loop below and not again, so it is among the first to go once the budget
    // is full.
    const std::string& firstEffect = clips[2];
    ASSERT_TRUE(music.starts_with("music") && !firstEffect.starts_with("music"));

    const VoiceId musicVoice = hear(music, true);
    std::size_t most = 0;
    for (const std::string& clip : std::span(clips).subspan(1)) {
        // Stopped at once, so that the looping music is the only voice whose clip has to be kept.
        mixer->stop(hear(clip));
        // Often played, so never the least recently played.
        mixer->stop(hear("click"));
        // Taken after each clip, since the final value alone would hide an earlier peak.
        most = std::max(most, mixer->decodedBytes());
    }
    EXPECT_LE(most, Mixer::kDecodedBudget);
    EXPECT_GT(most, Mixer::kDecodedBudget * 9 / 10) << "every clip together is more than the budget";

    EXPECT_TRUE(mixer->isHeard(musicVoice)) << "kept while it plays";
    EXPECT_EQ(DecodeCounts::of("click"), 1);
    EXPECT_EQ(DecodeCounts::of(firstEffect), 1);
    const VoiceId again = hear(firstEffect);
    EXPECT_TRUE(mixer->isHeard(again));
    EXPECT_EQ(DecodeCounts::of(firstEffect), 2) << "the least recently played was let go of";
    EXPECT_LE(mixer->decodedBytes(), Mixer::kDecodedBudget);
}

ClipFile::Samples outOfMemory(const ClipFile&) {
    throw std::bad_alloc();
}
ClipFile::Samples nothing(const ClipFile&) {
    return {};
}

TEST_F(MixerTest, AClipThatCannotBeDecodedIsSilentAndAFault) {
    for (const Mixer::Decoder decode : {&outOfMemory, &nothing}) {
        mixer.reset();
        mixer = open(decode);
        const VoiceId voice = hear("win");
        EXPECT_FALSE(mixer->isHeard(voice));
        // Exactly one fault in each round, whether the decoder throws or returns no samples.
        EXPECT_THAT(takeFaults(), testing::ElementsAre(testing::HasSubstr("\"win\"")));
        mixer->stop(voice);
    }
}

TEST_F(MixerTest, WithNoThreadToStartAClipIsDecodedOnTheSpot) {
    const NoThreadsToStart refused;
    mixer->play(1, *ClipFile::find("win"), 1, false);
    // Asked straight after play() without waiting, so the decoding must have happened within that
    // call.
    EXPECT_FALSE(mixer->isDecoding());
    EXPECT_TRUE(mixer->isHeard(1));
}

}  // namespace
