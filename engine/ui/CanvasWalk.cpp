// CanvasWalk.cpp: walking the canvases back to front.
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

float OwnAlpha(const SceneObject& object) {
    float alpha = 1;
    for (auto& c : object.components())
        if (auto* a = ComponentAs<const Animation>(c.get()); a && !a->IsDestroyed())
            alpha *= a->alpha();
    return alpha;
}

void Walk(SceneObject& object, float alpha, const std::function<void(Graphic&, float)>& visit) {
    if (object.IsDestroyed() || !object.activeSelf()) return;
    alpha *= OwnAlpha(object);
    // By index, each element held while it is visited: a visit that adds a component or a child
    // is safe, and no frame copies every list it walks.
    for (size_t i = 0; i < object.components().size(); ++i) {
        const std::shared_ptr<Component> c = object.components()[i];
        if (auto* g = ComponentAs<Graphic>(c.get()); g && g->enabled() && !g->IsDestroyed())
            visit(*g, alpha);
    }
    for (size_t i = 0; i < object.children().size(); ++i) {
        const std::shared_ptr<SceneObject> child = object.children()[i];
        Walk(*child, alpha, visit);
    }
}

bool UnderAnotherCanvas(const SceneObject& object) {
    for (SceneObject* o = object.parent().Get(); o; o = o->parent().Get())
        if (o->GetComponent<Canvas>()) return true;
    return false;
}

/// The canvases that are not inside another one, back to front.
std::vector<std::shared_ptr<Canvas>> RootCanvases(const Engine& engine) {
    std::vector<std::shared_ptr<Canvas>> roots;
    for (auto& canvas : engine.LiveComponentsOf<Canvas>())
        if (canvas->enabled() && canvas->sceneObject().activeInHierarchy() &&
            !UnderAnotherCanvas(canvas->sceneObject()))
            roots.push_back(canvas);
    // By sorting order; in one order as a visit of the objects meets them.
    std::sort(roots.begin(), roots.end(), [&](const auto& a, const auto& b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        const SceneObject& oa = a->sceneObject();
        const SceneObject& ob = b->sceneObject();
        if (&oa != &ob) return engine.VisitedBefore(oa, ob);
        return a->creationIndex() < b->creationIndex();
    });
    return roots;
}

}  // namespace

void ForEachCanvasObject(const Engine& engine, const std::function<void(SceneObject&)>& visit) {
    for (auto& canvas : RootCanvases(engine))
        canvas->sceneObject().VisitActive([&](SceneObject& object) {
            visit(object);
            return true;
        });
}

void ForEachCanvasGraphic(const Engine& engine,
                          const std::function<void(Graphic&, float alpha)>& visit) {
    for (auto& canvas : RootCanvases(engine)) {
        SceneObject& object = canvas->sceneObject();
        const SceneObject* parent = object.parent().Get();
        Walk(object, parent ? GroupAlpha(*parent) : 1.0f, visit);
    }
}

}  // namespace engine
