// ShopScene.cpp: the scene "Shop": the balance, the chosen ball on a piece of road, 15 colours.
#include "engine/core/Engine.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/shop/ShopController.h"
#include "scenes/DesignerData.h"
#include "scenes/LockIcon.h"
#include "scenes/Look.h"
#include "scenes/MenuKit.h"
#include "scenes/UiKit.h"

namespace slipway {

using engine::Ref;
using engine::SceneObject;
using engine::SpriteShape;

namespace {
// Every colour costs the same: five colours a visit, for the balance of 115 the shop gives.
constexpr const char* kPrice = "23";
constexpr engine::Vec2 kItem{170, 170};
constexpr engine::Vec2 kGridSpacing{34, 34};
constexpr int kColumns = 5;
constexpr float kGridY = -300;
// Behind the colours: a middle grey on which white and black both stand out.
constexpr engine::Color kShelf = engine::Color::Rgba8(120, 131, 145);
constexpr engine::Color kVeil = engine::Color::Rgba8(12, 18, 26, 70);

/// One colour: a disc in the item's colour with a button and a click; "Closed" veils it with a
/// padlock and the price until it is opened.
engine::Template ShopItem() {
    return {
        "ShopItem", [](SceneObject& item) {
            item.AddComponent<engine::RectTransform>()->SetCentered(kItem);
            auto disc = item.AddComponent<engine::Image>();
            disc->shape = SpriteShape::Circle;
            auto button = item.AddComponent<engine::Button>();
            ui::AddClickSound(item, *button);
            // A light veil, so a locked colour still shows what it is, with a padlock and a tag.
            Ref<SceneObject> closed =
                ui::MakeImage(
                    item,
                    {.name = "Closed", .size = kItem, .color = kVeil, .shape = SpriteShape::Circle})
                    .object;
            ui::MakeImage(
                *closed,
                {.name = "Padlock", .size = {58, 58}, .position = {0, 30}, .color = {1, 1, 1, 1}})
                .image->sprite = LockIcon();
            ui::MakeImage(
                *closed,
                {.name = "Tag", .size = {104, 52}, .position = {0, -34}, .color = look::kPanelInk});
            ui::MakeText(*closed, {.name = "Price",
                                   .text = kPrice,
                                   .size = {104, 52},
                                   .position = {0, -34},
                                   .fontSize = 38,
                                   .color = look::kGold,
                                   .bold = true});
        }};
}

/// The balance: a coin and the number the shop writes.
Ref<engine::Text> MakeBalance(SceneObject& canvas) {
    Ref<SceneObject> chip =
        ui::MakeImage(
            canvas,
            {.name = "Balance", .size = {380, 120}, .position = {0, 120}, .color = look::kButton})
            .object;
    ui::MakeImage(*chip, {.name = "CoinRim",
                          .size = {76, 76},
                          .position = {-110, 0},
                          .color = look::kGoldRim,
                          .shape = SpriteShape::Circle});
    ui::MakeImage(*chip, {.name = "Coin",
                          .size = {60, 60},
                          .position = {-110, 0},
                          .color = look::kGold,
                          .shape = SpriteShape::Circle});
    return ui::MakeText(*chip, {.name = "CashInShop",
                                .text = "0",
                                .size = {200, 100},
                                .position = {40, 0},
                                .fontSize = 68,
                                .color = look::kGold,
                                .bold = true})
        .text;
}

/// The chosen colour on a square of road, as the ball will look in play.
Ref<engine::Image> MakePreview(SceneObject& canvas) {
    Ref<SceneObject> road =
        ui::MakeImage(
            canvas,
            {.name = "Preview", .size = {330, 330}, .position = {0, 420}, .color = look::kRoad})
            .object;
    ui::MakeImage(*road, {.name = "Shadow",
                          .size = {236, 236},
                          .position = {12, -12},
                          .color = look::kShadow,
                          .shape = SpriteShape::Circle});
    ui::MakeImage(*road, {.name = "Rim",
                          .size = {232, 232},
                          .color = look::kPanelInk,
                          .shape = SpriteShape::Circle});
    return ui::MakeImage(*road, {.name = "CurrentColor",
                                 .size = {208, 208},
                                 .color = look::kBall,
                                 .shape = SpriteShape::Circle})
        .image;
}

Ref<SceneObject> MakeShelf(SceneObject& canvas) {
    const float width = kColumns * kItem.x + (kColumns - 1) * kGridSpacing.x;
    const float height = 3 * kItem.y + 2 * kGridSpacing.y;
    ui::MakeImage(canvas, {.name = "Shelf",
                           .size = {width + 70, height + 70},
                           .position = {0, kGridY},
                           .color = kShelf});
    Ref<SceneObject> container =
        ui::MakeRect(canvas, {.name = "Balls", .size = {width, height}, .position = {0, kGridY}});
    auto grid = container->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kItem;
    grid->spacing = kGridSpacing;
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = kColumns;
    grid->childAlignment = engine::TextAlignment::MiddleCenter;
    return container;
}
}  // namespace

void BuildShopScene(engine::Engine& engine, const DesignerData& data) {
    Ref<SceneObject> canvas = ui::MakeScreen(
        engine, data,
        {.name = "ShopCanvas",
         .title = "SHOP",
         .subtitle = "Colour your ball",
         .spoken = "Shop: colour your ball. Tab moves through the 15 colours, Return opens a "
                   "colour or rides an open one; Escape goes back."});
    Ref<engine::Image> preview = MakePreview(*canvas);
    Ref<engine::Text> cash = MakeBalance(*canvas);
    Ref<SceneObject> container = MakeShelf(*canvas);
    ui::MakeText(*canvas, {.name = "Hint",
                           .text = std::string("Tap a colour to open it for ") + kPrice +
                                   ". Tap an open colour to ride it.",
                           .size = {960, 120},
                           .position = {0, -690},
                           .fontSize = 38,
                           .color = look::kInkDim});
    ui::ButtonParts back = ui::MakeBackButton(*canvas);

    // Last, so its creation handler finds everything above.
    Ref<SceneObject> shopObject = engine.CreateObject("Shop");
    auto shop = shopObject->AddComponent<ShopController>();
    shop->currentColor = preview;
    shop->CashInShop = cash;
    shop->ballsContainer = container;
    shop->ballPrefab = ShopItem();
    shop->openColorIndexes = {0};
    back.button->onClick.AddPersistentListener([shop] { shop->LoadLevel(1); });  // the menu
}

}  // namespace slipway
