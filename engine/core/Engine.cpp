// Engine.cpp: the frame loop, scene switching, creation batches and destruction.
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/HandlerGuard.h"
#include "engine/core/Log.h"

namespace engine {

// The parent context is read through CurrentShared() before this engine's own context becomes
// current; in the other order the new context would be its own parent. The "Untitled" scene with
// index -1 means active_ points to a scene from the start, so CreateObject works before a scene
// has been loaded.
Engine::Engine(std::vector<SceneDefinition> buildList)
    : context_(std::make_shared<EngineContext>(EngineContext::CurrentShared())),
      buildList_(std::move(buildList)),
      active_(std::make_unique<Scene>("Untitled", -1)) {
    // The engine made last is the one the facades talk to between frames (tests, start-up).
    EngineContext::MakeCurrent(context_);
}

Engine::~Engine() {
    // Only an engine whose context is still current hands back to its parent; when another engine
    // was made later, that one stays current.
    if (&EngineContext::Current() == context_.get()) EngineContext::MakeCurrent(parentContext());
    // Routine frames go first: they may hold references into the scenes.
    for (auto& c : LiveComponents()) routines_.StopAll(c.get());
    // The components are only marked destroyed here; OnDisable and OnDestroyed do not run when the
    // engine itself goes away.
    for (auto& weak : components_)
        if (auto c = weak.lock()) c->destroyed_ = true;
}

// ---- frame loop ----

void Engine::Frame(float seconds) {
    const CurrentContextScope scope(context_);
    clock_.Advance(seconds);
    // pendingScene_ is reset to -1 before the switch, so a LoadScene called by the new scene's
    // build or creation handlers is kept for the next frame. The switch comes before the snapshot,
    // which lets the new scene's components start in this same frame.
    if (pendingScene_ >= 0) SwitchScene(std::exchange(pendingScene_, -1));

    // The components that exist now, each held while the frame runs; what the handlers make
    // joins the list behind them and waits for the next frame.
    const std::vector<std::shared_ptr<Component>> snapshot = LiveOf(framed_);
    // A component that is inactive or disabled now keeps started_ false and is tried again each
    // frame. The flag is set before the call, so OnStart runs at most once.
    for (auto& c : snapshot)
        if (!c->started_ && c->created_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            GuardedCall(*c, "OnStart", [&] { c->OnStart(); });
        }
    contacts_.Step(*this);
    for (auto& c : snapshot)
        if (c->started_ && c->isActiveAndEnabled())
            GuardedCall(*c, "OnFrame", [&] { c->OnFrame(); });
    // Routines resume after all OnFrame handlers, and queued destructions follow both, so an
    // object destroyed during OnFrame is still there for the remaining handlers and routines of
    // this frame.
    routines_.ResumeDue();
    ProcessDestroys();
    input_.EndFrame();
    // The lists are searched for dead entries only after a frame in which something was destroyed;
    // the flag is set by DestroyNow and DestroyComponentNow.
    if (std::exchange(destroyedSincePrune_, false)) {
        DropDestroyed(components_);
        DropDestroyed(framed_);
        kinds_.Prune();
    }
}

std::vector<std::shared_ptr<Component>> Engine::LiveComponents() const {
    return LiveOf(components_);
}

// ---- creation ----

namespace {
/// The colliders an engine has made, for their ids.
struct ColliderCount {
    unsigned long long made = 0;
};
}  // namespace

void Engine::Register(const std::shared_ptr<Component>& component, bool hasFrameHandlers) {
    // The count is raised first, so indexes start at 1 and rise in creation order.
    component->creationIndex_ = ++componentsMade_;
    components_.push_back(component);
    if (hasFrameHandlers) framed_.push_back(component);
    kinds_.Offer(component);
    if (auto* collider = dynamic_cast<Collider2D*>(component.get()))
        // Counted in this engine's context: another engine's colliders never move the count.
        collider->id_ = ++context_->Own<ColliderCount>().made;
    // Outside a batch, OnCreate and OnEnable run inside this call, before the code that adds the
    // component gets control back.
    if (batchDepth_ > 0)
        pendingCreation_.push_back(component);
    else
        Awaken(*component);
}

void Engine::CloseBatch() {
    // Batches nest: a Clone inside a scene build takes the depth from 2 to 1 and returns here, and
    // only the build's own close, from 1 to 0, runs the handlers.
    if (--batchDepth_ > 0) return;
    // Handlers may create more objects; those join the list and run in turn.
    for (size_t i = 0; i < pendingCreation_.size(); ++i)
        if (auto c = pendingCreation_[i].lock()) Awaken(*c);
    pendingCreation_.clear();
}

// Brings a component to life as far as its state allows. On an inactive object nothing is marked,
// so a later call can still do the whole job; created_ and enableCalled_ keep a repeated call from
// running a handler twice.
void Engine::Awaken(Component& c) {
    if (c.IsDestroyed() || !c.owner_ || !c.owner_->activeInHierarchy()) return;
    const CurrentContextScope scope(context_);
    if (!c.created_) {
        c.created_ = true;
        GuardedCall(c, "OnCreate", [&] { c.OnCreate(); });
    }
    // An object that asked to be destroyed in its creation handler is not enabled.
    bool doomed = false;
    for (auto& w : destroyQueue_)
        if (auto o = w.lock(); o && (o.get() == &c || o.get() == c.owner_)) doomed = true;
    // The state is tested again because OnCreate may just have disabled the component or
    // deactivated its object.
    if (c.enabled_ && !c.enableCalled_ && !doomed && !c.IsDestroyed() &&
        c.owner_->activeInHierarchy()) {
        c.enableCalled_ = true;
        GuardedCall(c, "OnEnable", [&] { c.OnEnable(); });
    }
}

// enableCalled_ pairs the two handlers: OnDisable runs only after an OnEnable, and clearing the
// flag lets a later Awaken enable the component again.
void Engine::DisableComponent(Component& c) {
    if (!c.enableCalled_) return;
    const CurrentContextScope scope(context_);
    c.enableCalled_ = false;
    GuardedCall(c, "OnDisable", [&] { c.OnDisable(); });
}

Ref<SceneObject> Engine::CreateObject(std::string name) {
    auto object = std::make_shared<SceneObject>(*this, std::move(name));
    AddRoot(object, *active_);
    return Ref<SceneObject>(object);
}

Ref<SceneObject> Engine::Clone(const Template& source, const Ref<SceneObject>& parent) {
    if (!source) throw NullReferenceError("clone of an empty template '" + source.name + "'");
    // The batch opens before the object is made, so no creation handler sees a half-built tree. It
    // closes when the function returns, after source.build has added everything.
    CreationBatch batch(*this);
    Ref<SceneObject> object = parent ? parent->CreateChild(source.name + "(Clone)")
                                     : CreateObject(source.name + "(Clone)");
    source.build(*object);
    return object;
}

void Engine::AddRoot(const std::shared_ptr<SceneObject>& object, Scene& scene) {
    object->scene_ = &scene;
    scene.roots_.push_back(object);
}

// The root may be in either scene, so both are searched. Erasing the entry drops the scene's
// ownership, so a caller that still needs the object must hold a shared_ptr to it.
void Engine::RemoveRoot(SceneObject& object) {
    for (Scene* s : {active_.get(), &persistent_})
        std::erase_if(s->roots_, [&](const auto& r) { return r.get() == &object; });
    object.scene_ = nullptr;
}

void Engine::DontDestroyOnLoad(SceneObject& object) {
    if (object.parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + object.name + "'");
        return;
    }
    // Taken before RemoveRoot, since the scene's root list may hold the last owning pointer.
    auto me = std::static_pointer_cast<SceneObject>(object.shared_from_this());
    RemoveRoot(object);
    AddRoot(me, persistent_);
}

// ---- destruction ----

void Engine::Destroy(const Ref<SceneObject>& object) {
    // Only a weak reference is queued. Asking twice for the same object is harmless, because
    // ProcessDestroys skips a target that is gone or already destroyed.
    if (auto o = object.Lock()) destroyQueue_.push_back(o);
}

void Engine::Destroy(const Ref<Component>& component) {
    if (auto c = component.Lock()) destroyQueue_.push_back(c);
}

void Engine::ProcessDestroys() {
    // Destroy handlers may ask for more: keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        // The queue is moved out first, because handlers append to destroyQueue_ while this batch
        // is being walked.
        auto queue = std::exchange(destroyQueue_, {});
        for (auto& w : queue) {
            auto target = w.lock();
            if (!target || target->IsDestroyed()) continue;
            if (auto o = std::dynamic_pointer_cast<SceneObject>(target))
                DestroyNow(*o);
            else if (auto c = std::dynamic_pointer_cast<Component>(target))
                DestroyComponentNow(*c);
        }
    }
}

void Engine::DestroyComponentNow(Component& c) {
    if (c.IsDestroyed()) return;
    // Erasing the component from its owner's list below may release the last other reference; this
    // one keeps it alive until the function ends.
    auto keep = c.shared_from_this();
    DisableComponent(c);
    // A component that never had OnCreate gets no OnDestroyed either. destroyed_ is set only after
    // the handler, which therefore still runs on a live component.
    if (c.created_) GuardedCall(c, "OnDestroyed", [&] { c.OnDestroyed(); });
    routines_.StopAll(&c);
    c.destroyed_ = true;
    destroyedSincePrune_ = true;
    if (c.owner_)
        std::erase_if(c.owner_->components_, [&](const auto& p) { return p.get() == &c; });
}

void Engine::DestroyNow(SceneObject& object) {
    if (object.IsDestroyed()) return;
    auto keep = object.shared_from_this();
    // Children go before the object's own components. The loop walks a copy, because each child
    // detaches itself from children_ as it is destroyed.
    for (auto& child : std::vector(object.children_)) DestroyNow(*child);
    for (auto& c : std::vector(object.components_)) {
        if (c->IsDestroyed()) continue;
        DisableComponent(*c);
        if (c->created_) GuardedCall(*c, "OnDestroyed", [&] { c->OnDestroyed(); });
        routines_.StopAll(c.get());
        c->destroyed_ = true;
    }
    object.destroyed_ = true;
    destroyedSincePrune_ = true;
    if (auto p = object.parent_.lock())
        p->Detach(object);
    else
        RemoveRoot(object);
}

// ---- scenes ----

int Engine::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) return static_cast<int>(i);
    throw ArgumentError("no scene named '" + std::string(name) + "' in the build list");
}

double Engine::SecondsUntilDue() const {
    if (pendingScene_ >= 0 || !destroyQueue_.empty()) return 0;
    // An overdue routine counts as due now: one due at 4.9 s when the clock reads 5.0 gives 0, not
    // -0.1.
    return std::max(0.0, routines_.NextDue() - clock_.time());
}

// Only the last request before the next frame counts. An unknown name throws here, at the call,
// and leaves an earlier request in place.
void Engine::LoadScene(std::string_view name) { pendingScene_ = IndexOf(name); }

void Engine::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size()))
        throw IndexOutOfRangeError("no scene at build index " + std::to_string(buildIndex));
    pendingScene_ = buildIndex;
}

void Engine::LoadSceneNow(std::string_view name) {
    const CurrentContextScope scope(context_);
    SwitchScene(IndexOf(name));
}

std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(std::string_view name) {
    return LoadSceneAsync(IndexOf(name));
}

std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(int buildIndex) {
    // Checks the range first, so a bad index throws before a handle is made and buildList_ can be
    // indexed directly below.
    LoadScene(buildIndex);
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = buildList_[buildIndex].name;
    pendingOperations_.push_back(op);
    return op;
}

void Engine::SwitchScene(int buildIndex) {
    const SceneDefinition& def = buildList_.at(buildIndex);
    // Walks a copy, since DestroyNow takes each root out of the scene's list. Objects in
    // persistent_ are not touched.
    for (auto& root : std::vector(active_->roots_)) DestroyNow(*root);
    // Requests for the old scene's objects are done with; one for a persistent object (the
    // splash canvas that clearing the results removes) still takes effect at this frame's end.
    std::erase_if(destroyQueue_, [](const auto& w) {
        auto target = w.lock();
        return !target || target->IsDestroyed();
    });
    // The old scene must be emptied before it is replaced, and the new one must be in place before
    // def.build, because CreateObject adds roots to active_.
    active_ = std::make_unique<Scene>(def.name, buildIndex);
    {
        // The inner block closes the batch here, so creation handlers have run before load
        // operations report done and subscribers are called.
        CreationBatch batch(*this);
        GuardedCall("scene '" + def.name + "'", "build", [&] { def.build(*this); });
    }
    for (auto& op : std::exchange(pendingOperations_, {})) {
        op->isDone = true;
        op->progress = 1;
    }
    std::erase_if(sceneLoaded_, [](const auto& s) {
        auto o = s.owner.lock();
        return !o || o->IsDestroyed();
    });
    // A callback may subscribe or load again and so change sceneLoaded_; the copy keeps this loop
    // valid, and new subscribers wait for the next load.
    auto subscribers = sceneLoaded_;
    for (auto& s : subscribers) {
        auto o = s.owner.lock();
        if (!o || o->IsDestroyed()) continue;
        GuardedCall("scene-loaded subscriber", "OnSceneLoad", [&] { s.callback(*active_); });
    }
}

void Engine::SubscribeSceneLoaded(const Component& owner,
                                  std::function<void(const Scene&)> callback) {
    sceneLoaded_.push_back({owner.shared_from_this(), std::move(callback)});
}

// ---- lookup ----

void Engine::ForEachActiveObject(const std::function<bool(SceneObject&)>& visit) const {
    for (const Scene* s : {static_cast<const Scene*>(active_.get()), &persistent_})
        for (size_t i = 0; i < s->roots_.size(); ++i) {
            // The root is held and the list is read by index, because visit may add or remove
            // roots.
            const std::shared_ptr<SceneObject> root = s->roots_[i];
            if (!root->VisitActive(visit)) return;
        }
}

namespace {
/// Where a depth-first visit meets `object`: its scene's rank, then its place among the roots
/// and among each parent's children, from the root down.
std::vector<size_t> VisitPlace(const SceneObject& object, const Scene* current,
                               const Scene* persistent) {
    // Filled from the object upwards, then reversed. Child 1 of root 2 in the current scene
    // collects 1, 2, 0 and returns {0, 2, 1}.
    std::vector<size_t> place;
    const SceneObject* at = &object;
    for (SceneObject* parent = at->parent().Get(); parent; parent = parent->parent().Get()) {
        const auto& siblings = parent->children();
        place.push_back(
            static_cast<size_t>(std::find_if(siblings.begin(), siblings.end(),
                                             [&](const auto& s) { return s.get() == at; }) -
                                siblings.begin()));
        at = parent;
    }
    const Scene* scene = at->scene();
    const auto& roots = scene ? scene->roots() : std::vector<std::shared_ptr<SceneObject>>{};
    place.push_back(static_cast<size_t>(
        std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == at; }) -
        roots.begin()));
    place.push_back(scene == current ? 0 : scene == persistent ? 1 : 2);
    std::reverse(place.begin(), place.end());
    return place;
}
}  // namespace

bool Engine::VisitedBefore(const SceneObject& a, const SceneObject& b) const {
    if (&a == &b) return false;
    // Vectors compare element by element and a prefix is smaller, so a parent at {0, 2} comes
    // before its child at {0, 2, 1}.
    return VisitPlace(a, active_.get(), &persistent_) < VisitPlace(b, active_.get(), &persistent_);
}

Ref<SceneObject> Engine::FindByName(std::string_view name) const {
    Ref<SceneObject> found;
    ForEachActiveObject([&](SceneObject& o) {
        if (o.name == name) found = o.self();
        return !found;
    });
    return found;
}

Ref<SceneObject> Engine::FindWithTag(std::string_view tag) const {
    auto all = FindObjectsWithTag(tag);
    return all.empty() ? Ref<SceneObject>() : all.front();
}

std::vector<Ref<SceneObject>> Engine::FindObjectsWithTag(std::string_view tag) const {
    std::vector<Ref<SceneObject>> all;
    ForEachActiveObject([&](SceneObject& o) {
        if (o.tag == tag) all.push_back(o.self());
        return true;
    });
    return all;
}

void Engine::Quit() {
    const CurrentContextScope scope(context_);
    // Tests only that the object is active, so components that are themselves disabled are told as
    // well.
    for (auto& c : LiveComponents())
        if (c->owner_ && c->owner_->activeInHierarchy())
            GuardedCall(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

bool Engine::AskToQuit() {
    const CurrentContextScope scope(context_);
    bool agreed = true;
    for (auto& c : LiveComponents())
        if (c->owner_ && c->owner_->activeInHierarchy())
            GuardedCall(*c, "OnQuitAsked", [&] { agreed = c->OnQuitAsked() && agreed; });
    // OnQuitAsked stands left of && above, so every active component is asked even after one has
    // refused. A refusal leaves runEnded_ as it was.
    if (agreed) runEnded_ = true;
    return agreed;
}

void Engine::SetPaused(bool paused) {
    const CurrentContextScope scope(context_);
    for (auto& c : LiveComponents())
        if (c->owner_ && c->owner_->activeInHierarchy())
            GuardedCall(*c, "OnPause", [&] { c->OnPause(paused); });
}

}  // namespace engine
