// Engine.h: the frame loop, scene loading, object creation and lookup, and the handler calls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentKinds.h"
#include "engine/core/Contacts.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameClock.h"
#include "engine/core/Input.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace engine {

/// One headless engine: everything runs on the calling thread, frame by frame, with the time
/// and input handed in. Several engines may exist (tests); each owns its scenes and its context
/// (the store, assets folder, screen, sound, texts, log capture and single instances that the
/// static facades reach), current while its game code runs and after it is made.
class Engine {
public:
    explicit Engine(std::vector<SceneDefinition> buildList = {});
    ~Engine();
    Engine(const Engine&) = delete;             // deleted on purpose: an engine owns its scenes
    Engine& operator=(const Engine&) = delete;  // deleted on purpose

    /// What the static facades reach while this engine's game code runs.
    EngineContext& context() { return *context_; }
    const std::shared_ptr<EngineContext>& sharedContext() const { return context_; }
    /// Makes this engine's context current (the last engine made already is).
    void MakeCurrent() { EngineContext::MakeCurrent(context_); }

    // Time and input.
    const GameClock& clock() const { return clock_; }
    float deltaTime() const { return clock_.deltaTime(); }
    double time() const { return clock_.time(); }
    Input& input() { return input_; }

    /// Runs one frame of `seconds` (capped at 1/3 s). Order: see docs/architecture.md.
    void Frame(float seconds);

    // Scenes.
    const std::vector<SceneDefinition>& buildList() const { return buildList_; }
    /// Loads a scene of the build list now, in place of the current one (start-up and tests).
    void LoadSceneNow(std::string_view name);
    /// Replaces the current scene at the start of the next frame.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    /// Background load: the handle reports done once the scene has replaced the current one.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
    Scene* activeScene() const { return active_.get(); }
    const Scene& persistentScene() const { return persistent_; }
    /// The object (moved to the root) survives every later scene load.
    void DontDestroyOnLoad(SceneObject& object);
    /// `callback(scene)` runs after each scene load, until `owner` is destroyed.
    void SubscribeSceneLoaded(const Component& owner, std::function<void(const Scene&)> callback);

    // Objects.
    /// A new root object in the current scene.
    Ref<SceneObject> CreateObject(std::string name);
    /// Runs a template into a fresh object under `parent` (or at the root).
    Ref<SceneObject> Clone(const Template& source, const Ref<SceneObject>& parent = {});
    /// Destroys an object with its children, or one component, at the end of the frame.
    void Destroy(const Ref<SceneObject>& object);
    void Destroy(const Ref<Component>& component);

    /// While a batch is open, creation handlers wait; they run, in creation order, when the
    /// outermost batch closes. Scene builds and clones are batches, so a whole tree exists first.
    class CreationBatch {
    public:
        explicit CreationBatch(Engine& e) : engine_(e) { ++engine_.batchDepth_; }
        ~CreationBatch() { engine_.CloseBatch(); }
        CreationBatch(const CreationBatch&) = delete;             // deleted on purpose
        CreationBatch& operator=(const CreationBatch&) = delete;  // deleted on purpose
    private:
        Engine& engine_;
    };

    // Lookup in the loaded scenes (the current one, then the persistent one), active objects only.
    template <class T>
    Ref<T> FindObjectOfType() const {
        Ref<T> found;
        ForEachActiveObject([&](SceneObject& o) {
            if (!found) found = o.GetComponent<T>();
            return !found;
        });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> FindObjectsOfType() const {
        std::vector<Ref<T>> all;
        ForEachActiveObject([&](SceneObject& o) {
            for (auto& c : o.components())
                if (auto t = std::dynamic_pointer_cast<T>(c); t && !c->IsDestroyed())
                    all.emplace_back(t);
            return true;
        });
        return all;
    }
    Ref<SceneObject> FindByName(std::string_view name) const;
    Ref<SceneObject> FindWithTag(std::string_view tag) const;
    std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) const;

    /// Calls every pause handler of the active objects.
    void SetPaused(bool paused);
    /// Calls every quit handler of the active objects: the run is ending.
    void Quit();
    /// The player asks to end the run (closes the window): true when every active component's
    /// OnQuitAsked agrees, and the run then ends; false when one keeps it going.
    bool AskToQuit();
    /// Game code ends the run: the front end stops after this frame.
    void EndRun() { runEnded_ = true; }
    bool runEnded() const { return runEnded_; }
    /// A scene load was asked for and happens at the next frame.
    bool sceneLoadPending() const { return pendingScene_ >= 0; }

    /// One switch for every audio source: while muted they play on, silently.
    void SetAudioMuted(bool muted) { audioMuted_ = muted; }
    bool audioMuted() const { return audioMuted_; }

    RoutineScheduler& routines() { return routines_; }
    /// Game seconds until the engine next has work of its own (a routine, a scene load), 0
    /// when it has some now, infinity when nothing is due; between input events and changes
    /// of the picture a front end may wait this long.
    double SecondsUntilDue() const;
    ContactSystem& contacts() { return contacts_; }

    /// Visits active objects depth first; `visit` returns false to stop.
    void ForEachActiveObject(const std::function<bool(SceneObject&)>& visit) const;
    /// Every live component, in creation order.
    std::vector<std::shared_ptr<Component>> LiveComponents() const;
    /// Every live component of type T, in creation order, found without looking at the others
    /// (kept apart for the kinds that each frame asks for: colliders, cameras, canvases, sprites).
    template <class T>
    std::vector<std::shared_ptr<T>> LiveComponentsOf() const {
        return kinds_.Live<T>(components_);
    }
    /// Whether a depth-first visit of the loaded scenes (ForEachActiveObject: the current scene,
    /// then the persistent one) comes to `a` before `b`; an object comes before its children.
    bool VisitedBefore(const SceneObject& a, const SceneObject& b) const;

private:
    friend class SceneObject;
    friend class Component;
    void Register(const std::shared_ptr<Component>& component, bool hasFrameHandlers);
    void CloseBatch();
    void Awaken(Component& component);
    void DisableComponent(Component& component);
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void ProcessDestroys();
    void SwitchScene(int buildIndex);
    int IndexOf(std::string_view name) const;
    void AddRoot(const std::shared_ptr<SceneObject>& object, Scene& scene);
    void RemoveRoot(SceneObject& object);

    std::shared_ptr<EngineContext> parentContext() const { return context_->parent(); }

    std::shared_ptr<EngineContext> context_;  // first: lives while the scenes are torn down
    std::vector<SceneDefinition> buildList_;
    GameClock clock_;
    Input input_;
    RoutineScheduler routines_{clock_};
    ContactSystem contacts_;
    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad", -1};
    std::vector<std::weak_ptr<Component>> components_;
    // The components with start or per-frame handlers, in creation order: all that a frame
    // visits, however many others the scenes hold.
    std::vector<std::weak_ptr<Component>> framed_;
    mutable ComponentKinds kinds_;
    unsigned long long componentsMade_ = 0;
    bool destroyedSincePrune_ = false;  // the lists above hold destroyed components
    std::vector<std::weak_ptr<Component>> pendingCreation_;
    int batchDepth_ = 0;
    std::vector<std::weak_ptr<EngineObject>> destroyQueue_;
    int pendingScene_ = -1;
    bool audioMuted_ = false;
    bool runEnded_ = false;
    std::vector<std::shared_ptr<SceneLoadOperation>> pendingOperations_;
    struct SceneLoadedSubscription {
        std::weak_ptr<const EngineObject> owner;
        std::function<void(const Scene&)> callback;
    };
    std::vector<SceneLoadedSubscription> sceneLoaded_;
};

}  // namespace engine
