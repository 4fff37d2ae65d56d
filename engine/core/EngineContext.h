// EngineContext.h: what would otherwise be process-wide (the preference store, the assets
// folder, the screen, the sound output, the text cache, the log capture, the single instances),
// kept per engine, so that two engines in one process are independent.
#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// A set of slots, one per kind of state, each made on first use. Every engine owns a context
/// whose parent is the context that was current when the engine was made; what the engine has
/// not set itself it reads from its parent (`Find`), so a store or an assets folder chosen
/// before the engine exists still counts. The process has a root context for the time when no
/// engine exists. The static facades (PlayerPrefs, Resources, Screen, AudioDevice, Log, the
/// game's single instances) read and write the current context.
class EngineContext {
public:
    explicit EngineContext(std::shared_ptr<EngineContext> parent = nullptr)
        : parent_(std::move(parent)) {}
    EngineContext(const EngineContext&) = delete;             // deleted on purpose: owns its state
    EngineContext& operator=(const EngineContext&) = delete;  // deleted on purpose

    /// The context of the engine that runs game code now (inside its frame, scene load or
    /// handler), else of the engine made last, else the process's root context.
    static EngineContext& Current();
    static const std::shared_ptr<EngineContext>& CurrentShared();
    /// Makes `context` current (nullptr: the root); returns the one it replaces.
    static std::shared_ptr<EngineContext> MakeCurrent(std::shared_ptr<EngineContext> context);

    /// The context this one falls back to (nullptr for the root).
    const std::shared_ptr<EngineContext>& parent() const { return parent_; }

    /// This context's own T, made on first use.
    template <class T>
    T& Own() {
        const size_t kind = KindNumber<T>();
        if (slots_.size() <= kind) slots_.resize(kind + 1);
        std::any& slot = slots_[kind];
        if (!slot.has_value()) slot = std::make_shared<T>();
        return *std::any_cast<std::shared_ptr<T>&>(slot);
    }
    /// The nearest T along the parents for which `has(T)` holds, or nullptr.
    template <class T, class Has>
    T* Find(Has has) {
        const size_t kind = KindNumber<T>();
        for (EngineContext* context = this; context; context = context->parent_.get()) {
            if (kind >= context->slots_.size() || !context->slots_[kind].has_value()) continue;
            T& value = *std::any_cast<std::shared_ptr<T>&>(context->slots_[kind]);
            if (has(value)) return &value;
        }
        return nullptr;
    }
    /// The nearest T along the parents, or nullptr when none has one.
    template <class T>
    T* Find() {
        return Find<T>([](const T&) { return true; });
    }

private:
    /// A number of its own for each kind of state, given on first use: a slot is found by its
    /// index rather than by hashing the type's name (the screen's size is read for every widget
    /// of every frame).
    static size_t NextKindNumber();
    template <class T>
    static size_t KindNumber() {
        static const size_t number = NextKindNumber();
        return number;
    }

    std::shared_ptr<EngineContext> parent_;
    std::vector<std::any> slots_;  // by kind number; empty where this context has none
};

/// Makes a context current for a scope, then puts the previous one back.
class CurrentContextScope {
public:
    explicit CurrentContextScope(std::shared_ptr<EngineContext> context)
        : previous_(EngineContext::MakeCurrent(std::move(context))) {}
    ~CurrentContextScope() { EngineContext::MakeCurrent(std::move(previous_)); }
    CurrentContextScope(const CurrentContextScope&) = delete;             // deleted on purpose
    CurrentContextScope& operator=(const CurrentContextScope&) = delete;  // deleted on purpose

private:
    std::shared_ptr<EngineContext> previous_;
};

}  // namespace engine
