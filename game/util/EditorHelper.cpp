// EditorHelper.cpp: the designer's bindable operations and the static tools.
#include "game/util/EditorHelper.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/UrlOpener.h"
#include "engine/render/Animation.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"

namespace slipway {
namespace {

// "a,b" into its two parts; a text without a comma is an engine::ArgumentError.
std::array<std::string, 2> SplitPair(const std::string& text, const char* operation) {
    const auto comma = text.find(',');
    if (comma == std::string::npos)
        throw engine::ArgumentError(std::string(operation) + ": '" + text +
                                    "' needs two names joined by a comma");
    // A second comma ends the second part and the rest is dropped: "a,b,c" gives "a" and "b".
    // Without one, npos as the count takes everything to the end. Spaces around the comma stay in
    // the names.
    const auto second = text.find(',', comma + 1);
    return {text.substr(0, comma),
            text.substr(comma + 1, second == std::string::npos ? second : second - comma - 1)};
}

engine::Animation& AnimationOn(const engine::SceneObject& object) {
    auto animation = object.GetComponent<engine::Animation>();
    return *animation;  // an object without one is a null-reference error
}

}  // namespace

// The copies are told apart only by tag, so an unrelated object with the same tag counts as a copy
// too.
void EditorHelper::OnStart() {
    if (!DDOL) return;
    if (engine().FindObjectsWithTag(sceneObject().tag).size() < 2)
        engine().DontDestroyOnLoad(sceneObject());
    else
        engine().Destroy(sceneObjectRef());
}

void EditorHelper::DisableMySelf() { sceneObject().SetActive(false); }
void EditorHelper::EnableMySelf() { sceneObject().SetActive(true); }
void EditorHelper::DisableParent() { sceneObject().parent()->SetActive(false); }
void EditorHelper::EnableParent() { sceneObject().parent()->SetActive(true); }
void EditorHelper::DestroyMySelf() { engine().Destroy(sceneObjectRef()); }

void EditorHelper::OpenURL(const std::string& url) { engine::UrlOpener::Open(url); }

void EditorHelper::AnimationSwitch(const std::string& animations) {
    const auto clips = SplitPair(animations, "AnimationSwitch");
    // The flag starts true, so the first clip plays first. It flips only after Play: a malformed
    // pair or a missing animation throws before that, and the next call tries the same clip again.
    AnimationOn(sceneObject()).Play(animationSwitcher ? clips[0] : clips[1]);
    animationSwitcher = !animationSwitcher;
}

void EditorHelper::PlayAnimationByTag(const std::string& tagAnimation) {
    // Split before the lookup, so a text without a comma is an error even when no object carries
    // the tag.
    const auto parts = SplitPair(tagAnimation, "PlayAnimationByTag");
    if (auto target = engine().FindWithTag(parts[0])) AnimationOn(*target).Play(parts[1]);
}

void EditorHelper::PlayAnimationByMySelfImmidiately(const std::string& name) {
    engine::Animation& animation = AnimationOn(sceneObject());
    animation.Stop(name);
    animation.Play(name);
}

void EditorHelper::PlayAnimationByMySelf(const std::string& name) {
    AnimationOn(sceneObject()).Play(name);
}

void EditorHelper::SetChildrenActive(bool active) {
    const engine::SceneObject& self = sceneObject();
    for (int i = 0; i < self.childCount(); ++i) self.GetChild(i)->SetActive(active);
    // Must come after the loop, which sets "Loader" along with its siblings; this line then gives
    // it the opposite state. A child of that name has to exist.
    self.Find("Loader")->SetActive(!active);
}

void EditorHelper::ButtonLoadingStart() {
    SetChildrenActive(false);
    // The button sits on this object, not on a child, so hiding the children leaves it active;
    // this is what stops further presses while loading.
    GetComponent<engine::Button>()->interactable = false;
}

void EditorHelper::ButtonLoadingStop() {
    SetChildrenActive(true);
    GetComponent<engine::Button>()->interactable = true;
}

// The panel pair swaps the children only, so it also works on an object that has no button.
void EditorHelper::PanelLoadingStart() { SetChildrenActive(false); }
void EditorHelper::PanelLoadingStop() { SetChildrenActive(true); }

void EditorHelper::TestOutput() {
    engine::Log::Info("TEST OUTPUT: " + std::to_string(engine::Random::Range(0, 10000)));
}

// All four channels must be exactly 0: opaque black and fully transparent white both count as
// colors.
bool EditorHelper::IsColorEmpty(engine::Color color) {
    return color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0;
}

// From 10 to 20, a value of 0.25 gives 12.5 and a value of 1.5 gives 25, past the maximum.
float EditorHelper::SelectValueFromRange(float minValue, float maxValue, float value) {
    return minValue + (maxValue - minValue) * value;
}

// Random characters, not a digest of any input, so calls with the same length differ. A length of
// zero or below gives an empty string.
std::string EditorHelper::GenerateHash(int32_t length) {
    static constexpr std::string_view kAlphabet =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string hash;
    for (int32_t i = 1; i <= length; ++i) hash += kAlphabet[engine::Random::Range(0, 61)];
    return hash;
}

std::string EditorHelper::GenerateName(int32_t len) {
    // "l" is listed twice, so it has two of the 22 places in the draw.
    static constexpr std::array<std::string_view, 22> kConsonants = {
        "b", "c", "d", "f", "g", "h",  "j",  "k", "l", "m", "l",
        "n", "p", "q", "r", "s", "sh", "zh", "t", "v", "w", "x"};
    static constexpr std::array<std::string_view, 7> kVowels = {"a", "e", "i", "o", "u", "ae", "y"};
    auto generator = engine::Random::NewClockSeeded();
    const auto draw = [&](const auto& entries) {
        return std::string(
            entries[engine::Random::Below(generator, static_cast<int32_t>(entries.size()))]);
    };
    std::string name = draw(kConsonants);
    // Shifts every letter of the first consonant, so "sh" becomes "SH". The arithmetic relies on
    // the table holding lowercase ASCII letters only.
    for (char& c : name) c = static_cast<char>(c - 'a' + 'A');
    name += draw(kVowels);
    // One syllable is already there, and b counts two letters for each further one: len 5 runs at
    // b = 2 and 4, three syllables in all. Entries such as "sh" or "ae" can make the name longer
    // than len.
    for (int32_t b = 2; b < len; b += 2) {
        name += draw(kConsonants);
        name += draw(kVowels);
    }
    return name;
}

void EditorHelper::ClearAllPlayerPrefs() { engine::PlayerPrefs::DeleteAll(); }

}  // namespace slipway
