// ComponentKinds.h: the live components of one type, kept in creation order as they are made,
// so that a frame's drawing and contacts look at those alone, however many others there are.
#pragma once

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// Each component of `list` that is still alive and not destroyed, held, in the list's order.
template <class T>
std::vector<std::shared_ptr<T>> LiveOf(const std::vector<std::weak_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> live;
    live.reserve(list.size());
    for (auto& w : list)
        if (auto c = w.lock(); c && !c->IsDestroyed()) live.push_back(std::move(c));
    return live;
}

/// Drops from `list` the components that are gone or destroyed.
template <class T>
void DropDestroyed(std::vector<std::weak_ptr<T>>& list) {
    std::erase_if(list, [](const std::weak_ptr<T>& w) {
        auto c = w.lock();
        return !c || c->IsDestroyed();
    });
}

class ComponentKinds {
public:
    /// Every live component of type T (or of a type derived from it), in creation order. The
    /// first ask for a type looks through `all` once; from then on each new one is offered.
    template <class T>
    std::vector<std::shared_ptr<T>> Live(const std::vector<std::weak_ptr<Component>>& all) {
        KindOf<T>* kind = nullptr;
        for (auto& [type, k] : kinds_)
            if (*type == typeid(T)) kind = static_cast<KindOf<T>*>(k.get());
        if (!kind) {
            auto made = std::make_unique<KindOf<T>>();
            kind = made.get();
            for (auto& w : all)
                if (auto c = w.lock()) kind->Offer(c);
            kinds_.emplace_back(&typeid(T), std::move(made));
        }
        return LiveOf(kind->items);
    }

    /// A component just made joins the list of each type it is of.
    void Offer(const std::shared_ptr<Component>& component) {
        for (auto& [type, kind] : kinds_) kind->Offer(component);
    }

    /// Drops the destroyed components from every list.
    void Prune() {
        for (auto& [type, kind] : kinds_) kind->Prune();
    }

private:
    struct Kind {
        virtual ~Kind() = default;
        virtual void Offer(const std::shared_ptr<Component>& component) = 0;
        virtual void Prune() = 0;
    };
    template <class T>
    struct KindOf final : Kind {
        std::vector<std::weak_ptr<T>> items;
        void Offer(const std::shared_ptr<Component>& component) override {
            if (auto t = std::dynamic_pointer_cast<T>(component)) items.push_back(std::move(t));
        }
        void Prune() override { DropDestroyed(items); }
    };
    std::vector<std::pair<const std::type_info*, std::unique_ptr<Kind>>> kinds_;
};

}  // namespace engine
