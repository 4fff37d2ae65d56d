// GameScene.cpp: the scene "Game": the bus and its controllers, the board camera, the ball, the
// HUD.
#include "engine/core/Contacts.h"
#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/analytics/PlayAnalytics.h"
#include "game/core/GameController.h"
#include "game/core/Main.h"
#include "game/core/Models.h"
#include "game/core/PlayerController.h"
#include "game/core/SceneController.h"
#include "game/core/UIController.h"
#include "game/gameplay/BoardNarrator.h"
#include "game/gameplay/Generation.h"
#include "game/gameplay/PersController.h"
#include "game/shop/SelectedBallColor.h"
#include "game/util/AccessSettings.h"
#include "game/util/SpokenTitle.h"
#include "game/util/TimeUtility.h"
#include "scenes/DesignerData.h"
#include "scenes/FadeOverlay.h"
#include "scenes/GameHud.h"
#include "scenes/GameSounds.h"
#include "scenes/GameTemplates.h"
#include "scenes/Look.h"
#include "scenes/SpriteKit.h"

namespace slipway {

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

namespace {
// A bump out and back: `rest` at 0, `rest + offset` at 0.06 s, `rest` again at 0.18 s, so the
// return takes twice as long as the push. The keys are whole positions, not differences, so `rest`
// must be the object's own local position or playing the clip would move it elsewhere.
engine::AnimationClip Nudge(const char* name, Vec3 rest, Vec3 offset) {
    engine::AnimationClip clip;
    clip.name = name;
    clip.length = 0.18f;
    clip.localPosition = {{0, rest}, {0.06f, rest + offset}, {0.18f, rest}};
    return clip;
}

// Gives the sound a child object with a source of its own, so several sounds can hang on one
// parent, each with its own clip. The source is returned for the caller to hand on.
Ref<engine::AudioSource> SoundOn(SceneObject& parent, const char* name,
                                 std::shared_ptr<const engine::AudioClip> clip) {
    auto source = parent.CreateChild(name)->AddComponent<engine::AudioSource>();
    source->clip = std::move(clip);
    return source;
}

/// The ball: its body is the first child (hidden when lost), a red core shows through as it fades.
Ref<SceneObject> MakeBall(engine::Engine& engine, bool calm) {
    using engine::SpriteShape;
    Ref<SceneObject> pers = engine.CreateObject("Pers");
    // Created before the core, since the body has to be the first child. The orders stack the
    // ball: body 8, rim 7, shade and core 6.
    Ref<SceneObject> body = world::MakeSprite(*pers, {.name = "Body",
                                                      .scale = {0.38f, 0.38f, 1},
                                                      .shape = SpriteShape::Circle,
                                                      .color = look::kBall,
                                                      .order = 8});
    world::MakeSprite(*body, {.name = "Shade",
                              .position = {0.06f, -0.06f, 0},
                              .scale = {1.14f, 1.14f, 1},
                              .shape = SpriteShape::Circle,
                              .color = look::kShadow,
                              .order = 6});
    // A dark rim, so that every colour of the shop, white and black too, stands out on the road.
    world::MakeSprite(*body, {.name = "Rim",
                              .scale = {1.14f, 1.14f, 1},
                              .shape = SpriteShape::Circle,
                              .color = look::kPanelInk,
                              .order = 7});
    // Handed the body's renderer alone; the shade, rim and core keep the colours given here.
    pers->AddComponent<SelectedBallColor>()->body = body->GetComponent<engine::SpriteRenderer>();
    // A child of the ball, not of the body, so hiding the body leaves it in place. Being smaller
    // (0.32 against 0.38) and lower in order, it stays covered while the body is opaque.
    world::MakeSprite(*pers, {.name = "Core",
                              .scale = {0.32f, 0.32f, 1},
                              .shape = SpriteShape::Circle,
                              .color = look::kDeadly,
                              .order = 6});
    auto die = pers->AddComponent<engine::Animation>();
    engine::AnimationClip clip;
    clip.name = "die";
    clip.length = 0.6f;
    // Either way the clip lasts 0.6 s; calm motion only keeps the alpha at 1 from end to end.
    clip.alpha = {{0, 1}, {0.6f, calm ? 1.0f : 0.0f}};  // calm motion: a cut at the restart
    die->AddClip(clip);
    auto collider = pers->AddComponent<engine::Collider2D>();
    collider->shape = engine::Collider2D::Shape::Circle;
    collider->radius = 0.2f;
    return pers;
}
}  // namespace

// Builds the scene in the order its references need: the ball, camera and HUD come first, then the
// Generation on the camera object collects them with the templates and sounds, and the buttons are
// wired last, once the board and hint arrow exist.
void BuildGameScene(engine::Engine& engine, const DesignerData& data) {
    BuildGameFlow(engine, data);
    // Calm motion: no fireworks, no camera bumps, still arrows, cuts for fades.
    const bool calm = AccessSettings::ReduceMotion();
    engine.CreateObject("TimeUtility")->AddComponent<TimeUtility>();
    engine.CreateObject("PlayAnalytics")->AddComponent<PlayAnalytics>();
    // What a player who cannot see the board hears of it.
    Ref<SceneObject> narrator = engine.CreateObject("Narrator");
    narrator->AddComponent<BoardNarrator>();
    narrator->AddComponent<SpokenTitle>()->line =
        "Arrow keys slide the ball; H gives a hint, Z takes back a slide, Tab reaches the "
        "buttons, Escape goes to the menu.";
    BuildFadeOverlay(engine);  // the replay button fades

    Ref<SceneObject> mainObject = engine.CreateObject("Main");
    mainObject->AddComponent<Main>();
    // The tiers come from the designer data; the other controllers in this group are added without
    // any settings.
    mainObject->CreateChild("Models")->AddComponent<Models>()->Tiers = data.tiers;
    mainObject->CreateChild("Views")->AddComponent<Views>();
    mainObject->CreateChild("SceneController")->AddComponent<SceneController>();
    mainObject->CreateChild("GameController")->AddComponent<GameController>();
    mainObject->CreateChild("PlayerController")->AddComponent<PlayerController>();
    mainObject->CreateChild("UIController")->AddComponent<UIController>();

    Ref<SceneObject> pers = MakeBall(engine, calm);
    // Shared by the camera's position and the four bump clips, so that each bump ends where the
    // camera stands.
    const Vec3 cameraRest{0, 0, -10};
    Ref<SceneObject> cameraObject = engine.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetLocalPosition(cameraRest);
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.7f;
    camera->backgroundColor = look::kBackground;
    auto bumps = cameraObject->AddComponent<engine::Animation>();
    // With calm motion the offset is 0, so the four clips still exist under their names but all
    // their keys equal the rest position. Whatever plays them needs no check of the setting.
    const float bump = calm ? 0.0f : 0.07f;
    bumps->AddClip(Nudge("bottomShaking", cameraRest, {0, -bump, 0}));
    bumps->AddClip(Nudge("topShaking", cameraRest, {0, bump, 0}));
    bumps->AddClip(Nudge("rightShaking", cameraRest, {bump, 0, 0}));
    bumps->AddClip(Nudge("leftShaking", cameraRest, {-bump, 0, 0}));

    const GameSounds& sounds = GameSounds::Get();
    GameHud hud = BuildGameHud(engine);
    // Kept in a local because the fields below, the ball's PersController and the HUD's wiring all
    // need this same component.
    auto gen = cameraObject->AddComponent<Generation>();
    gen->WorldsScreenSize = {5, 5};
    gen->HeihtColors = {look::kRoad, look::kWallPalette, look::kEdgeShadow};
    gen->Square = templates::Square();
    gen->Coin = templates::Coin();
    gen->DeadlyMark = templates::DeadlyMark();
    gen->ClosedExitMark = templates::ClosedExitMark();
    gen->OutEffect = templates::OutEffect();
    gen->CoinEffect = templates::CoinEffect();
    gen->Saluts = templates::Saluts(calm);
    gen->Pers = pers;
    gen->moveSound = SoundOn(*cameraObject, "MoveSound", sounds.move);
    gen->winSound = SoundOn(*cameraObject, "WinSound", sounds.win);
    gen->deathSound = SoundOn(*cameraObject, "DeathSound", sounds.death);
    gen->CoinHolder = hud.coinHolder;
    // Unlike the three sounds above, this source sits on the coin holder itself, and no separate
    // field of the Generation is set for it.
    hud.coinHolder->AddComponent<engine::AudioSource>()->clip = sounds.coin;
    gen->Stars = hud.stars;
    gen->WinScreen = hud.winScreen;
    gen->PlayBtn = hud.playBtn.object;
    gen->TimeText = hud.timeText;
    gen->Steps = hud.steps;
    // Closes the link both ways: the board holds the ball through `Pers`, and the ball's
    // controller holds the board through `Gen`.
    pers->AddComponent<PersController>()->Gen = gen;
    // BuildGameHud leaves this field empty. It must be filled before WireGameHud, which copies it
    // into PlayHelp; set later, the helper would keep an empty reference.
    hud.hintArrow = engine.Clone(templates::HintArrow(calm));
    hud.hintArrow->SetActive(false);
    // Copies the references out of `hud` into components and listeners, so the local struct may
    // end with this function.
    WireGameHud(hud, gen);
}

}  // namespace slipway
