// EditorHelperTest.cpp: the designer's helpers, the random tools and the list helpers.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/UrlOpener.h"
#include "engine/render/Animation.h"
#include "game/level/LevelsDB.h"
#include "game/util/EditorHelper.h"
#include "game/util/EnumExtension.h"
#include "game/util/ListExtension.h"
#include "game/util/RandomManager.h"
#include "game/util/Range.h"

using namespace slipway;

namespace {

// Checks the helpers by their visible results: the letters of a generated name, the bounds of a
// draw, a changed list, a clip that plays, a child that is hidden. Random tests hold a
// SeededSources first, so that draws repeat from run to run, and its destructor frees the sources
// when the test ends. Component tests build an Engine, attach an EditorHelper to an object and
// step frames where the effect needs them. Shade serves only the enum parsing test.
enum class Shade { Light, Dark };
// Has to stay in Shade's own namespace: the template argument of engine::Type<Shade> is what lets
// argument-dependent lookup find this overload.
constexpr auto Describe(engine::Type<Shade>) {
    return engine::Enumeration<Shade>("Shade", {{"Light", Shade::Light}, {"Dark", Shade::Dark}});
}

// Clock-seeded sources made repeatable for one test, and set free again after it.
struct SeededSources {
    // Seeds two separate things, the shared random state and the clock-seeded sources, so a test
    // need not know which of them a helper draws from. The destructor resets only the second.
    explicit SeededSources(uint32_t seed) {
        engine::Random::InitState(seed);
        engine::Random::SeedClockSources(seed);
    }
    // Being a destructor, this also runs when a failed ASSERT leaves the test early, so a fixed
    // seed cannot leak into the next test.
    ~SeededSources() { engine::Random::SeedClockSources(std::nullopt); }
};

int Syllables(const std::string& name) {
    int vowels = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const bool vowel = std::string("aeiouy").find(name[i]) != std::string::npos;
        // "ae" is one vowel entry
        if (vowel && !(name[i] == 'e' && i > 0 && name[i - 1] == 'a')) ++vowels;
    }
    return vowels;
}

}  // namespace

// The expected count is half the requested length rounded up, and at least one: 5 gives 3, while 0
// still gives a name of one syllable.
TEST(EditorHelperTest, GenerateNameHasOneSyllableForEveryTwoLetters) {
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {1, 1}, {2, 1}, {3, 2},
                                                    {4, 2}, {5, 3}, {10, 5}};
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeededSources seeded(seed);
        for (auto [len, syllables] : cases) {
            const std::string name = EditorHelper::GenerateName(len);
            EXPECT_EQ(Syllables(name), syllables) << name << " from " << len;
            ASSERT_FALSE(name.empty());
            // The first consonant in capitals (both letters of "SH" or "ZH"), the rest lower case.
            const size_t capitals =
                name.size() > 1 && std::isupper(static_cast<unsigned char>(name[1])) ? 2 : 1;
            // Comparing against i < capitals checks both directions: a small letter inside the
            // capital prefix fails, and so does a capital after it. For a name that starts with
            // "SH", index 1 is upper case, so capitals is 2.
            for (size_t i = 0; i < name.size(); ++i)
                EXPECT_EQ(std::isupper(static_cast<unsigned char>(name[i])) != 0, i < capitals)
                    << name;
        }
    }
}

TEST(EditorHelperTest, GenerateHashNeverDrawsTheLastLetter) {
    SeededSources seeded(7);
    const std::string hash = EditorHelper::GenerateHash(5000);
    ASSERT_EQ(hash.size(), 5000u);
    EXPECT_EQ(hash.find('z'), std::string::npos);
    EXPECT_TRUE(std::all_of(hash.begin(), hash.end(), [](char c) { return std::isalnum(c); }));
    // The 62 letters and digits without 'z' leave 61. An even spread of 5000 draws gives about 82
    // of each, so a missing character would mean that it cannot be drawn.
    EXPECT_EQ(std::set<char>(hash.begin(), hash.end()).size(), 61u);  // every other one comes up
    // Zero and negative lengths both give an empty text here, whereas RandomString below throws on
    // a negative length.
    EXPECT_EQ(EditorHelper::GenerateHash(0), "");
    EXPECT_EQ(EditorHelper::GenerateHash(-3), "");
}

TEST(EditorHelperTest, RangesKeepTheirBounds) {
    SeededSources seeded(3);
    // Both starting values lie outside the expected 3 to 4, so the first draw replaces them and
    // they cannot hide a wrong result.
    float lowest = 10, highest = 0;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(RandomManager::Range(3, 3), 3);
        // The integer form includes its upper bound, so 3 is a valid result; the float form in
        // this loop has a different upper limit.
        const int32_t n = RandomManager::Range(1, 3);
        EXPECT_TRUE(n >= 1 && n <= 3) << n;
        const float f = RandomManager::Range(3.0f, 3.0f);  // runs up to max + 1
        lowest = std::min(lowest, f);
        highest = std::max(highest, f);
    }
    EXPECT_GE(lowest, 3.0f);
    EXPECT_LE(highest, 4.0f);
    // Staying inside the bounds is not enough: a constant 3.5 would pass the two checks before
    // this. Values near both ends show that the whole width is used.
    EXPECT_GT(highest, 3.9f);
    EXPECT_LT(lowest, 3.1f);
    EXPECT_EQ(engine::Random::Range(5, 5), 5);  // an empty range gives its start
    // Bounds in the wrong order do not throw; the first argument comes back.
    EXPECT_EQ(RandomManager::Range(5, 2), 5);
    // The largest numbers have nothing above them to draw up to.
    EXPECT_EQ(RandomManager::Range(INT32_MAX, INT32_MAX), INT32_MAX);
    // A set of bool reaches size 2 only when both outcomes were seen, so each set records whether
    // draws fell on both sides of its dividing line.
    std::set<bool> upperHalf, negative;
    for (int i = 0; i < 200; ++i) {
        const int32_t n = RandomManager::Range(0, INT32_MAX);
        EXPECT_GE(n, 0);
        upperHalf.insert(n > INT32_MAX / 2);
        // This span holds 2^32 values, more than a 32-bit integer can count, so it exercises the
        // width calculation at its extreme.
        negative.insert(RandomManager::Range(INT32_MIN, INT32_MAX) < 0);
    }
    EXPECT_EQ(upperHalf.size(), 2u) << "draws spread over the whole range";
    EXPECT_EQ(negative.size(), 2u);
    EXPECT_EQ(RandomManager::RandomString(0), "");
    const std::string five = RandomManager::RandomString(5);
    ASSERT_EQ(five.size(), 5u);
    for (char c : five) EXPECT_NE(RandomManager::ASSIGNED_RANDOM_CHARS.find(c), std::string::npos);
    EXPECT_THROW(RandomManager::RandomString(-1), engine::ArgumentError);
    EXPECT_EQ(Range::Create(3), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(Range::Create(0).empty());
    // Linear interpolation: 10 + (20 - 10) x 0.5 = 15. A factor of 2 runs on past the end to 30.
    EXPECT_FLOAT_EQ(EditorHelper::SelectValueFromRange(10, 20, 0.5f), 15);
    EXPECT_FLOAT_EQ(EditorHelper::SelectValueFromRange(10, 20, 2), 30);  // not clamped
}

// Each block ends its SeededSources before the next one seeds again, so both runs start from the
// same state and make the same calls.
TEST(EditorHelperTest, SeededSourcesRepeat) {
    std::string first, second;
    {
        SeededSources seeded(11);
        first = EditorHelper::GenerateName(6) + RandomManager::RandomString(8);
    }
    {
        SeededSources seeded(11);
        second = EditorHelper::GenerateName(6) + RandomManager::RandomString(8);
    }
    EXPECT_EQ(first, second);
}

TEST(ListExtensionTest, WithIndexHasKeyShuffleAndParseEnum) {
    const std::vector<std::string> abc{"a", "b", "a"};
    using Pair = KeyValue<int32_t, std::string>;
    // Each element is paired with the index of its first equal element, not its own position: the
    // second "a" stands at 2 but gets 0.
    EXPECT_EQ(ListExtension::WithIndex(abc), (std::vector<Pair>{{0, "a"}, {1, "b"}, {0, "a"}}));
    EXPECT_TRUE(ListExtension::HasKey(abc, -1));
    EXPECT_TRUE(ListExtension::HasKey(std::vector<int>{}, -1));
    EXPECT_TRUE(ListExtension::HasKey(abc, 2));
    EXPECT_FALSE(ListExtension::HasKey(abc, 3));

    SeededSources seeded(5);
    std::vector<int> given{1, 2, 3, 4, 5};
    // The helper moves the elements out of the list it is given, which is left empty. Sorting the
    // result then proves that nothing was lost or doubled, without depending on the order drawn.
    std::vector<int> shuffled = EditorHelper::ShuffleList(given);
    EXPECT_TRUE(given.empty());
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5}));

    std::vector<int> list{4};
    ListExtension::RemoveLast(list);
    EXPECT_TRUE(ListExtension::IsEmpty(list));
    // The list is empty by now, and both removing from it and picking from it throw.
    EXPECT_THROW(ListExtension::RemoveLast(list), engine::ArgumentError);
    EXPECT_THROW(ListExtension::Random(list), engine::ArgumentError);

    const LevelsDB db{{Level{1, true, false, 3}, Level{2, false, true, 0}}};
    LevelsDB copy = EditorHelper::CreateCloneObject(db);
    EXPECT_EQ(copy.levels, db.levels);
    copy.levels[0].stars = 1;
    EXPECT_EQ(db.levels[0].stars, 3);  // a copy, not the same records

    // Case is ignored, but the whole name must match: "Darker" begins with a valid name and is
    // still refused.
    EXPECT_EQ(EnumExtension::ParseEnum<Shade>("dARK"), Shade::Dark);
    EXPECT_THROW(EnumExtension::ParseEnum<Shade>("Darker"), engine::ParseError);
}

TEST(EditorHelperTest, AnimationSwitchAlternatesBetweenTwoClips) {
    engine::Engine e;
    auto object = e.CreateObject("door");
    auto animation = object->AddComponent<engine::Animation>();
    for (const char* name : {"Open", "Close"}) {
        engine::AnimationClip clip;
        clip.name = name;
        clip.length = 5;
        animation->AddClip(clip);
    }
    auto helper = object->AddComponent<EditorHelper>();
    // The helper remembers which clip is next between calls. Three calls are needed to see it
    // return to the first name.
    for (const char* expected : {"Open", "Close", "Open"}) {
        helper->AnimationSwitch("Open,Close");
        EXPECT_TRUE(animation->IsPlaying(expected));
    }
    // Without a comma there is no pair of names to switch between, and the call throws.
    EXPECT_THROW(helper->AnimationSwitch("OpenClose"), engine::ArgumentError);
}

TEST(EditorHelperTest, DDOLKeepsTheFirstOfATagAndDropsALaterOne) {
    std::vector<engine::SceneDefinition> scenes = {{"A", [](engine::Engine&) {}},
                                                   {"B", [](engine::Engine&) {}}};
    engine::Engine e(scenes);
    e.LoadSceneNow("A");
    // The tag and the DDOL flag are both in place before the next frame. DDOL can only be set once
    // AddComponent has returned, so the helper has to read it later than its creation.
    auto make = [&] {
        auto object = e.CreateObject("music");
        object->tag = "Music";
        object->AddComponent<EditorHelper>()->DDOL = true;
        return object;
    };
    auto first = make();
    // This frame lets the first helper act on its flag before the scene change is requested.
    e.Frame(0.02f);
    e.LoadScene("B");
    e.Frame(0.02f);
    // Stops the test if the first object did not survive, since the second would then have no
    // rival to give way to.
    ASSERT_TRUE(first);  // persistent
    auto second = make();
    e.Frame(0.02f);
    e.Frame(0.02f);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

TEST(EditorHelperTest, LoadingStartHidesAllButTheLoader) {
    engine::Engine e;
    auto panel = e.CreateObject("panel");
    auto label = panel->CreateChild("Label");
    auto loader = panel->CreateChild("Loader");
    // Loader starts hidden and Label visible, so start has to flip both and stop has to flip them
    // back.
    loader->SetActive(false);
    auto helper = panel->AddComponent<EditorHelper>();
    helper->PanelLoadingStart();
    EXPECT_FALSE(label->activeSelf());
    EXPECT_TRUE(loader->activeSelf());
    helper->PanelLoadingStop();
    EXPECT_TRUE(label->activeSelf());
    EXPECT_FALSE(loader->activeSelf());
}

TEST(UrlOpenerTest, OnlyWebAddressesReachTheOpenerAndThenUntouched) {
    // Declared before the engine, so it is destroyed after it; the runner held by the engine
    // refers to this vector.
    std::vector<std::vector<std::string>> calls;
    engine::Engine e;  // the fake opener is this engine's and goes with it
    engine::UrlOpener::SetRunner(
        [&](const std::string& program, const std::vector<std::string>& args) {
            std::vector<std::string> call{program};
            call.insert(call.end(), args.begin(), args.end());
            calls.push_back(call);
            return true;
        });
    auto helper = e.CreateObject("links")->AddComponent<EditorHelper>();
    engine::LogCapture log;
    // The characters ?, &, = and # have meaning to a shell or a URL parser, so this link shows any
    // splitting or escaping on the way.
    const std::string link = "https://example.org/play?level=3&lang=en#top";
    helper->OpenURL(link);
    helper->OpenURL("HTTP://example.org/");
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "-e https://x"})
        helper->OpenURL(refused);
    // Two entries for six addresses: the refused ones never reach the runner. Each accepted one
    // arrives as a single argument with its spelling kept, even with the scheme in capitals.
    EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{"xdg-open", link},
                                                            {"xdg-open", "HTTP://example.org/"}}));
    EXPECT_TRUE(log.Contains("OpenURL: refused 'file:///etc/passwd'"));
    EXPECT_TRUE(log.Contains("OpenURL: refused 'javascript:alert(1)'"));
}
