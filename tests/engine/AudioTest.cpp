/*
 * Checks sound from three sides: the decoded clip files, what the engine says is playing, and the
 * bytes that reach a sound device. Tests of the device first set SDL's environment variables and
 * then rebuild the engine, so sources are added after the restart. The recording lies in the
 * profile folder and is read back while the device is still writing it.
 */
#include <fstream>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipFile.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class AudioTest : public EngineTest {
protected:
    AudioSource& addSource(AudioClip clip, bool loop) {
        auto& source = world().addNode("Source").add<AudioSource>(clip);
        source.loop = loop;
        return source;
    }

    // SDL looks up the driver's name when its audio starts, so the variable must be set before the
    // new engine is built.
    void restartWithDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        engine.reset();
        engine.emplace(EngineSetup{
            .assetFolder = Engine::installedAssetFolder(), .profileFolder = profile.path(), .audible = true});
    }

    /// Restarts with a sound device that writes what it plays to `recording`, as it plays it: in real time.
    void restartRecording() {
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        restartWithDriver("disk");
    }
    std::string recorded() const {
        // Reads the whole file afresh at each call. A file that is not there yet gives an empty
        // string, which counts as silence, so a wait for sound just goes on.
        std::ifstream file(recording, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    static bool isSilent(std::string_view samples) {
        return std::ranges::all_of(samples, [](char byte) { return byte == 0; });
    }
    /// Runs frames until the condition holds, for at most half a minute.
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition) {
        // 3000 rounds with a sleep of 10 ms make the half minute. The sleep lets the device, which
        // records in real time, keep up with the frames.
        for (int attempt = 0; attempt < 3000; ++attempt) {
            if (condition()) return true;
            frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::filesystem::path recording = profile.path() / "recording";
};

TEST_F(AudioTest, AMissingClipIsAFaultAndPlaysNothing) {
    EXPECT_FALSE(AudioClip::exists("no such sound"));
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
    addSource({}, false).playOneShot("no such sound");
    EXPECT_THAT(takeFaults(), ElementsAre(testing::HasSubstr("no such sound")));
    EXPECT_THAT(audio().played(), testing::IsEmpty());
}

TEST_F(AudioTest, EverySoundLastsAsLongAsItsDecodedSamples) {
    int sounds = 0;
    for (const auto& file : std::filesystem::directory_iterator(Engine::installedAssetFolder() / "audio")) {
        if (file.path().extension() != ".ogg") continue;
        const std::string name = file.path().stem();
        const ClipFile* clip = ClipFile::find(name);
        ASSERT_NE(clip, nullptr) << name;
        const ClipFile::Samples samples = clip->decode();
        ASSERT_GT(samples.rate, 0) << name;
        // The values of all channels lie in one row: 88200 values in stereo at 44100 Hz are one
        // second.
        const double decoded = static_cast<double>(samples.values.size()) / samples.channels / samples.rate;
        EXPECT_NEAR(clip->length, decoded, 1.0 / samples.rate) << name;
        ++sounds;
    }
    // Without this, a folder with no clips would pass.
    EXPECT_GT(sounds, 0);
}

TEST_F(AudioTest, AClipLastsItsLengthInRealTimeAndHoldsWhileMinimised) {
    auto& source = addSource("win", false);
    ASSERT_GT(source.clip.length(), 1);
    // With game time stopped, only real time can bring the clip to its end.
    gameTime().scale = 0;
    source.play();
    // Leaves 0.1 s to play. The 5 s of the pause must not count, and the last wait of 0.2 s then
    // runs past the end.
    wait(source.clip.length() - 0.1f);
    audio().setPaused(true);
    wait(5);
    audio().setPaused(false);
    EXPECT_TRUE(source.isPlaying());
    wait(0.2f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ALoopEndsWithItsSourceAndAnyOtherSoundRingsOut) {
    auto& jingle = addSource("win", false);
    auto& heartbeat = addSource("tim dap 50", true);
    heartbeat.playOnCreate = true;
    heartbeat.play();
    wait(10);
    EXPECT_TRUE(heartbeat.isPlaying());

    jingle.play();
    jingle.node().setActive(false);
    heartbeat.node().setActive(false);
    heartbeat.playOneShot("click");
    EXPECT_TRUE(jingle.isPlaying());
    EXPECT_FALSE(heartbeat.isPlaying());

    // A clone has a voice of its own.
    heartbeat.node().setActive(true);
    instantiate(heartbeat, nullptr).node().destroy();
    frames();
    EXPECT_TRUE(heartbeat.isPlaying());
    // In order: the first play, the jingle, the heartbeat switched on again, and its clone. The
    // click is absent, as its node was inactive.
    EXPECT_THAT(audio().played(), ElementsAre("tim dap 50", "win", "tim dap 50", "tim dap 50"));
}

TEST_F(AudioTest, WithoutASoundDeviceTheGamePlaysInSilence) {
    restartWithDriver("none");
    auto& source = addSource("music-menu", true);
    source.play();
    frames();
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, EffectsAndMusicReachTheSoundDevice) {
    for (const char* clip : {"click", "music-menu"}) {
        restartRecording();
        addSource(clip, true).play();
        EXPECT_TRUE(playUntil([&] { return !isSilent(recorded()); })) << clip;
    }
}

TEST_F(AudioTest, AStoppedLoopFallsSilentOnTheSoundDevice) {
    // In bytes of the device's 16-bit stereo: what it may have mixed before the stop, and then a fifth of a
    // second of music.
    constexpr std::size_t kMixedBefore = 16 << 10;
    constexpr std::size_t kListened = 32 << 10;
    restartRecording();
    AudioSource& music = addSource("music-menu", true);
    music.play();
    // Silence after the stop proves something only if the music was heard before it.
    ASSERT_TRUE(playUntil([&] { return !isSilent(recorded()); })) << "the music was never heard";

    music.stop();
    const std::size_t stoppedAt = recorded().size();
    // Waits for 48 KB beyond the stop; the first 16 KB are skipped and the 32 KB after them must
    // be zeros.
    ASSERT_TRUE(playUntil([&] { return recorded().size() >= stoppedAt + kMixedBefore + kListened; }));
    EXPECT_TRUE(isSilent(recorded().substr(stoppedAt + kMixedBefore, kListened)))
        << "the stopped music plays on";
    EXPECT_FALSE(music.isPlaying());
}

}  // namespace
