// MenuGeneration.cpp: bringing the records up to date, the buttons, and the scroll indicator.
#include "game/menu/MenuGeneration.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Screen.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/core/GameControllerv2.h"
#include "game/level/LevelsDBController.h"
#include "game/level/MapLoader.h"
#include "game/level/TierFile.h"
#include "game/menu/CardRun.h"
#include "game/menu/LevelButtonController.h"

namespace slipway {

namespace {
constexpr float kSliderStart = -245;
constexpr float kSliderLimit = 250;

/// Shows the first `stars` star images of a "Stars" object; more stars than images show all.
void ShowStars(engine::SceneObject& starsObject, int32_t stars) {
    int32_t s = std::min(stars, starsObject.childCount());
    for (int32_t step = 0; step < starsObject.childCount(); ++step) {
        --s;
        if (s < 0) break;
        starsObject.GetChild(s)->SetActive(true);
    }
}
}  // namespace

void MenuGeneration::OnStart() {
    builtAt_ = engine().time();
    db = GameControllerv2::Instance->db;
    if (!db) throw engine::NullReferenceError("the progress record is not set");
    if (engine::PlayerPrefs::HasKey(LevelsDBController::kSaveKey))
        LevelsDBController::LoadDb(*db);
    else
        LevelsDBController::Load(*db);
    ScrRes = canvas->GetComponent<engine::RectTransform>()->rect().w;
    for (int32_t n = 1; n <= levelsCount; ++n) {
        if (static_cast<int32_t>(db->levels.size()) < n)
            db->levels.push_back({n, false, n != 1, 0});
        if (n >= 2 && db->levels[n - 2].isComplete) db->levels[n - 1].isLocked = false;
        CreateLevel(n);
    }
}

void MenuGeneration::OnFrame() {
    if (!engine().input().GetPointerDown()) SliderPos();
    DrawPreviews();
}

void MenuGeneration::CreateLevel(int32_t ind) {
    engine::Ref<engine::SceneObject> clone =
        engine().Clone(levelPF, levelsContainer->sceneObjectRef());
    clone->name = "Level" + std::to_string(ind);  // so that scripts and tests can name a card
    const Level& record = db->levels.at(static_cast<size_t>(ind - 1));
    auto button = clone->GetComponent<LevelButtonController>();
    button->SetLevelIndex(ind);
    button->SetIsLocked(record.isLocked);
    clone->GetComponent<engine::RectTransform>()->SetSize({ScrRes / 2.4f, ScrRes / 1.7f});
    for (auto& child : clone->children())
        if (child->name == "Stars") ShowStars(*child, record.stars);
    // A screen reader says the stars won with the card's name.
    if (auto face = clone->GetComponent<engine::Button>(); face && record.stars > 0)
        face->label +=
            ", " + std::to_string(record.stars) + (record.stars == 1 ? " star" : " stars");
    // The level's file is read when its picture is first due: a card far off the screen costs
    // the menu's opening nothing.
    Preview& preview = previews_.emplace_back();
    preview.button = button;
    preview.level = ind;
    ++previewsLeft_;
}

bool MenuGeneration::ReadPreviewBoard(Preview& preview) {
    if (preview.read) return true;
    try {
        loadJson(preview.level);
    } catch (const engine::EngineError& e) {
        // One bad file costs its own preview only: the other cards keep theirs.
        engine::Log::Error(std::string("level ") + std::to_string(preview.level) +
                           " has no preview: " + e.what());
        preview.button->ShowMissingPreview();
        return false;
    }
    // The Board is cut at once, before the reader fields move on to another level.
    preview.board = createDoubleList();
    preview.file = readFile_;
    preview.read = true;
    return true;
}

void MenuGeneration::loadJson(int32_t levelIndex) {
    const std::string name = LevelResourceName(levelIndex);
    MapLoader reader;
    reader.MapJsonName = (engine::Resources::Root() / name).string();
    readFile_ = reader.MapJsonName;
    reader.MapJson = engine::Resources::LoadText(name);
    if (!reader.MapJson)
        throw engine::ArgumentError("level file '" + reader.MapJsonName +
                                    "' not found (.json or .txt)");
    reader.loadJson();
    mapName = reader.mapName();
    version = reader.version();
    columns = reader.columns();
    rows = reader.rows();
    values = reader.values();
}

BoardRef MenuGeneration::createDoubleList() const { return CutIntoRows(values, rows); }

void MenuGeneration::DrawPreviews() {
    if ((previewsLeft_ == 0 && drawn_.empty()) || engine().time() < builtAt_ + kPreviewDelay - 1e-6)
        return;
    // Nothing to do while the list stands still, once what is near has been drawn.
    const float listAt = levelsContainer->anchoredPosition().x;
    if (listAt == previewsAt_ && !previewsWaiting_) return;
    previewsAt_ = listAt;
    previewsWaiting_ = false;
    const float screenWidth = static_cast<float>(engine::Screen::width());
    size_t first = 0, last = 0;
    CardsNear(screenWidth, first, last);
    // Those on the screen first (distance 0), then the nearest.
    std::vector<std::pair<float, size_t>> due;
    const auto& cards = levelsContainer->sceneObject().children();
    for (size_t i = first; i < last && i < previews_.size(); ++i) {
        if (previews_[i].done) continue;
        auto rect = engine::RectTransform::Of(*cards[i]);
        const engine::Rect r = rect ? rect->ScreenRect() : engine::Rect{};
        const float away = std::max({0.0f, r.x + r.w <= 0 ? -(r.x + r.w) : 0.0f,
                                     r.x >= screenWidth ? r.x - screenWidth : 0.0f});
        due.push_back({away, i});
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Pictures of cards that went far away are let go, and drawn again should they come back:
    // a list of any length holds only the pictures around the screen.
    std::erase_if(drawn_, [&](size_t i) {
        if (i + kKeptCards >= first && i < last + kKeptCards) return false;
        previews_[i].button->rawImage->texture = nullptr;
        previews_[i].done = false;
        ++previewsLeft_;
        return true;
    });
    for (const auto& [away, i] : due) {
        Preview& preview = previews_[i];
        const engine::Vec2 size =
            preview.button->rawImage->GetComponent<engine::RectTransform>()->size();
        if (!TakePreviewPixels(static_cast<long long>(size.x) * static_cast<long long>(size.y))) {
            previewsWaiting_ = true;  // the rest next frame
            break;
        }
        preview.done = true;
        --previewsLeft_;
        if (ReadPreviewBoard(preview) && DrawPreview(preview)) drawn_.push_back(i);
    }
}

bool MenuGeneration::DrawPreview(Preview& preview) {
    const BoardRef& board = preview.board;
    try {
        if (!board || board->empty() || board->front().empty())
            throw engine::IndexOutOfRangeError("level file '" + preview.file +
                                               "' has no cells to draw");
        Render(*board, *preview.button->rawImage);
        return true;
    } catch (const engine::EngineError& e) {
        engine::Log::Error(e.what());  // this card only: the others are drawn
        preview.button->ShowMissingPreview();
        return false;
    }
}

void MenuGeneration::CardsNear(float reach, size_t& first, size_t& last) {
    const auto& cards = levelsContainer->sceneObject().children();
    const float screenWidth = static_cast<float>(engine::Screen::width());
    auto edges = [&](size_t i, float& left, float& right) {
        auto rect = engine::RectTransform::Of(*cards[i]);
        const engine::Rect r = rect ? rect->ScreenRect() : engine::Rect{};
        left = r.x;
        right = r.x + r.w;
    };
    // The grid lays the cards out left to right (looked at once for each count of cards); a
    // list in any other order is taken whole.
    if (orderedFor_ != cards.size()) {
        orderedFor_ = cards.size();
        ordered_ = true;
        float before = -1e30f;
        for (size_t i = 0; i < cards.size() && ordered_; ++i) {
            float left = 0, right = 0;
            edges(i, left, right);
            ordered_ = left >= before;
            before = left;
        }
    }
    if (!ordered_) {
        first = 0;
        last = cards.size();
        return;
    }
    const CardRun near = CardsMeeting(cards.size(), -reach, screenWidth + reach, edges);
    first = near.first;
    last = near.last;
}

bool MenuGeneration::TakePreviewPixels(long long pixels) {
    if (engine().time() != budgetTime_) {
        budgetTime_ = engine().time();
        budgetUsed_ = 0;
    }
    if (budgetUsed_ > 0 && budgetUsed_ + pixels > kPreviewPixelsPerFrame) return false;
    budgetUsed_ += pixels;
    return true;
}

void MenuGeneration::Render(const Board& a, engine::RawImage& image) const {
    const engine::Vec2 size = image.GetComponent<engine::RectTransform>()->size();
    if (a.empty() || a.front().empty())
        throw engine::IndexOutOfRangeError(image.DescribeForLog() +
                                           ": the level has no cells to draw");
    const float w = size.x, h = size.y;
    const int32_t c = static_cast<int32_t>(a.front().size());
    const int32_t r = static_cast<int32_t>(a.size());
    const float cw = w / static_cast<float>(c), ch = h / static_cast<float>(r);
    auto texture = std::make_shared<engine::Texture>(
        std::max(0, static_cast<int>(w)), std::max(0, static_cast<int>(h)), BackgroundColor);
    for (int32_t i = 0; i < r; ++i) {
        // Texture row 0 is the bottom: the Board's top row goes at the top of the picture.
        const int32_t y0 = static_cast<int32_t>(ch * static_cast<float>(r - 1 - i));
        const BoardRow& row = a[static_cast<size_t>(i)];
        for (size_t j = 0; j < row.size(); ++j)
            if (row[j] == CellType::Wall)
                DrawRect(*texture, y0, static_cast<int32_t>(cw * static_cast<float>(j)), cw, ch,
                         PixColor);
    }
    texture->Apply();
    image.texture = std::move(texture);
}

void DrawRect(engine::Texture& texture, int32_t y0, int32_t x0, float cw, float ch,
              engine::Color color) {
    // The loops run while px <= x0 + cw and py <= y0 + ch, compared in float; the last pixel of
    // each is therefore the floor of that sum. Rows are filled as spans, clipped to the picture.
    const auto last = [](int32_t start, float extent) {
        return static_cast<int64_t>(std::floor(static_cast<float>(start) + extent));
    };
    const int64_t xFirst = std::max<int64_t>(x0, 0),
                  xLast = std::min<int64_t>(last(x0, cw), texture.width - 1);
    const int64_t yFirst = std::max<int64_t>(y0, 0),
                  yLast = std::min<int64_t>(last(y0, ch), texture.height - 1);
    if (xFirst > xLast || yFirst > yLast) return;
    const uint32_t packed = engine::Texture::Pack(color);
    for (int64_t py = yFirst; py <= yLast; ++py) {
        uint32_t* line = texture.pixels.data() + (texture.height - 1 - py) * texture.width;
        std::fill(line + xFirst, line + xLast + 1, packed);
    }
}

float MenuGeneration::TrackX(float position, float end, float travel) {
    if (!(end < 0)) return -travel;  // nothing to scroll through
    return -travel + 2 * travel * std::clamp(position / end, 0.0f, 1.0f);
}

float MenuGeneration::SliderX(float cell, float spacing, float position, int children) {
    const int32_t k = -children / 2;
    if (k == 0) return kSliderStart;  // fewer than two buttons: nothing to scroll through
    const float step = cell + spacing;
    float x = step * (position / (step * static_cast<float>(k))) + kSliderStart;
    if (!std::isfinite(x)) return kSliderStart;
    if (x > kSliderLimit)
        x = kSliderLimit;
    else if (x < -kSliderLimit)
        x = -kSliderLimit;
    return x;
}

void MenuGeneration::SliderPos() {
    auto grid = levelsContainer->GetComponent<engine::GridLayoutGroup>();
    if (!grid)
        throw engine::NullReferenceError(levelsContainer->DescribeForLog() + ": no grid layout");
    const float position = levelsContainer->anchoredPosition().x;
    // On a track, the thumb runs from one end of it to the other as the list does.
    auto thumb = Slider->GetComponent<engine::RectTransform>();
    engine::SceneObject* trackObject = Slider->parent().Get();
    auto track = trackObject && trackObject != canvas.Get()
                     ? trackObject->GetComponent<engine::RectTransform>()
                     : engine::Ref<engine::RectTransform>();
    engine::SceneObject* viewport = levelsContainer->sceneObject().parent().Get();
    auto view = viewport ? viewport->GetComponent<engine::RectTransform>()
                         : engine::Ref<engine::RectTransform>();
    float x = 0;
    if (thumb && track && view) {
        const float travel = std::max(0.0f, (track->rect().w - thumb->rect().w) / 2);
        x = TrackX(position, view->rect().w - levelsContainer->rect().w, travel);
    } else {
        x = SliderX(grid->cellSize.x, grid->spacing.x, position,
                    levelsContainer->sceneObject().childCount());
    }
    Slider->transform().SetLocalPosition({x, 0, 0});
}

}  // namespace slipway
