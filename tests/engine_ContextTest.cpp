// engine_ContextTest.cpp: two engines in one process keep apart the preference store, the
// assets folder, the screen, the sound output, the log capture and the single instances that
// their game code reaches through the static facades.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineInstance.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/AudioDevice.h"
#include "engine/render/Screen.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"

namespace {
using namespace engine;

struct SilentDevice : AudioDevice {
    int Play(const std::shared_ptr<const AudioClip>&, float, bool) override { return -1; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
};

/// Counts its frames in the stored preferences and notes what the facades show it.
struct Probe : Component {
    static EngineInstance<Probe> Instance;
    std::string root;
    int screenWidth = 0;
    AudioDevice* device = nullptr;

    void OnCreate() override {
        if (!Instance) Instance = self<Probe>();
    }
    void OnFrame() override {
        const int frames = PlayerPrefs::HasKey("frames") ? PlayerPrefs::GetInt("frames") : 0;
        PlayerPrefs::SetInt("frames", frames + 1);
        root = Resources::Root().string();
        screenWidth = Screen::width();
        device = AudioDevice::Current();
        Log::Info("frame of " + sceneObject().name);
    }
};
EngineInstance<Probe> Probe::Instance;

/// What one engine is given while it is current.
struct Setting {
    MemoryPreferenceStore store;
    SilentDevice device;
};

Ref<Probe> Prepare(Engine& engine, Setting& setting, const std::string& name, int width) {
    PlayerPrefs::Use(&setting.store);
    Resources::SetRoot("/assets-of-" + name);
    Screen::SetSize(width, 1000);
    AudioDevice::Use(&setting.device);
    return engine.CreateObject(name)->AddComponent<Probe>();
}

TEST(EngineContext, TwoEnginesInOneProcessAreIndependent) {
    Setting settingA, settingB;
    Engine a;
    const Ref<Probe> probeA = Prepare(a, settingA, "A", 300);
    LogCapture logA;
    Engine b;  // made while `a` is current: what b does not set, it reads from a
    const Ref<Probe> probeB = Prepare(b, settingB, "B", 400);
    LogCapture logB;

    a.Frame(0.1f);
    b.Frame(0.1f);
    a.Frame(0.1f);

    EXPECT_EQ(settingA.store.GetInt("frames"), 2);
    EXPECT_EQ(settingB.store.GetInt("frames"), 1);
    EXPECT_EQ(probeA->root, "/assets-of-A");
    EXPECT_EQ(probeB->root, "/assets-of-B");
    EXPECT_EQ(probeA->screenWidth, 300);
    EXPECT_EQ(probeB->screenWidth, 400);
    EXPECT_EQ(probeA->device, &settingA.device);
    EXPECT_EQ(probeB->device, &settingB.device);
    EXPECT_EQ(logA.Count("frame of A"), 2);
    EXPECT_FALSE(logA.Contains("frame of B"));
    EXPECT_EQ(logB.Count("frame of B"), 1);
    EXPECT_FALSE(logB.Contains("frame of A"));

    // Each engine claimed its own single instance; between frames the last one made is current.
    EXPECT_EQ(Probe::Instance.Get(), probeB.Get());
    a.MakeCurrent();
    EXPECT_EQ(Probe::Instance.Get(), probeA.Get());
    EXPECT_EQ(Screen::width(), 300);
}

TEST(EngineContext, WhatWasChosenBeforeTheEngineCountsUntilTheEngineChoosesItsOwn) {
    MemoryPreferenceStore before, own;
    PlayerPrefs::Use(&before);  // as the game starts: the store first, then the engine
    {
        Engine engine;
        EXPECT_EQ(&PlayerPrefs::Store(), &before);
        PlayerPrefs::Use(&own);
        EXPECT_EQ(&PlayerPrefs::Store(), &own);
    }
    // The engine is gone, and with it its choice.
    EXPECT_EQ(&PlayerPrefs::Store(), &before);
    PlayerPrefs::Use(nullptr);
    EXPECT_THROW(PlayerPrefs::Store(), NullReferenceError);
}

}  // namespace
