// SoundDeviceTest.cpp: with no sound device the game says so in one line and plays on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/MixerAudioDevice.h"
#include "engine/platform/SdlCalls.h"

using namespace engine;

namespace {
// What ALSA prints by itself when there is no card, before SDL reports the failure.
int NoCard(Uint32) {
    const char noise[] = "ALSA lib confmisc.c:855:(parse_card) cannot find card '0'\n";
    for (int i = 0; i < 9; ++i) {
        if (::write(STDERR_FILENO, noise, sizeof noise - 1) < 0) break;
    }
    return -1;
}
const char* AlsaError() { return "ALSA: Couldn't open audio device: No such file or directory"; }

// Everything written to file descriptor 2 while `run` runs.
template <class F>
std::string StderrOf(F&& run) {
    const std::string path = ::testing::TempDir() + "sound_device_stderr.txt";
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    FILE* file = std::fopen(path.c_str(), "w");
    ::dup2(::fileno(file), STDERR_FILENO);
    run();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::fclose(file);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::remove(path.c_str());
    return text.str();
}
}  // namespace

TEST(SoundDevice, NoDeviceIsOneClearLineAndSilence) {
    SdlCalls sdl;
    sdl.SDL_InitSubSystem = NoCard;
    sdl.SDL_GetError = AlsaError;
    LogCapture log;
    std::unique_ptr<MixerAudioDevice> device;
    const std::string printed = StderrOf([&] { device = MixerAudioDevice::Open(sdl); });
    EXPECT_EQ(device, nullptr);
    EXPECT_EQ(printed, "") << "the sound library's own noise is kept off the terminal";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "no sound device: playing without sound");
}

namespace {
Uint32 quitFlags = 0;
int Started(Uint32) { return 0; }
void Quit(Uint32 flags) { quitFlags |= flags; }
int NoDevice(int, Uint16, int, int) { return -1; }
const MixerCalls* MixerWithoutDevice(std::string*) {
    static MixerCalls mixer = [] {
        MixerCalls calls;
        calls.Mix_OpenAudio = NoDevice;
        return calls;
    }();
    return &mixer;
}
const MixerCalls* NoMixer(std::string*) { return nullptr; }
}  // namespace

// SDL's sound side, once started, looks for new sound cards every few seconds in a thread of
// its own: when nothing can play, it must not stay started and cost a still window its time.
TEST(SoundDevice, SoundStartedButNotOpenedIsStoppedAgain) {
    for (const MixerAudioDevice::MixerLoader load : {MixerWithoutDevice, NoMixer}) {
        SdlCalls sdl;
        sdl.SDL_InitSubSystem = Started;
        sdl.SDL_QuitSubSystem = Quit;
        quitFlags = 0;
        LogCapture log;
        EXPECT_EQ(MixerAudioDevice::Open(sdl, load), nullptr);
        EXPECT_EQ(quitFlags, static_cast<Uint32>(SDL_INIT_AUDIO));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, "no sound device: playing without sound");
    }
}
