#include <fstream>
#include <thread>

#include "engine/audio/AudioSource.h"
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

    void restartWithDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        engine.reset();
        engine.emplace(EngineSetup{
            .assetFolder = Engine::installedAssetFolder(), .profileFolder = profile.path(), .audible = true});
    }
};

TEST_F(AudioTest, AMissingClipIsAFaultAndPlaysNothing) {
    EXPECT_FALSE(AudioClip::exists("no such sound"));
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
    addSource({}, false).playOneShot("no such sound");
    EXPECT_THAT(takeFaults(), ElementsAre(testing::HasSubstr("no such sound")));
    EXPECT_THAT(audio().played(), testing::IsEmpty());
}

TEST_F(AudioTest, AClipLastsItsLengthInRealTimeAndHoldsWhileMinimised) {
    auto& source = addSource("win", false);
    ASSERT_GT(source.clip.length(), 1);
    gameTime().scale = 0;
    source.play();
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
        const auto recording = profile.path() / clip;
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        restartWithDriver("disk");
        addSource(clip, true).play();

        const auto isSilent = [&] {
            std::ifstream file(recording, std::ios::binary);
            return std::all_of(std::istreambuf_iterator<char>(file), {}, [](char byte) { return byte == 0; });
        };
        for (int attempt = 0; attempt < 3000 && isSilent(); ++attempt) {
            frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_FALSE(isSilent()) << clip;
    }
}

}  // namespace
