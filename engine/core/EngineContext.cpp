// EngineContext.cpp: the current context, and the root one behind every engine.
#include "engine/core/EngineContext.h"

#include <atomic>

namespace engine {
namespace {
// Keeps one process-wide pointer to the current context, starting at a root made on first use, and
// lets callers read it or swap it.
const std::shared_ptr<EngineContext>& Root() {
    static const std::shared_ptr<EngineContext> root = std::make_shared<EngineContext>();
    return root;
}

std::shared_ptr<EngineContext>& Slot() {
    static std::shared_ptr<EngineContext> current = Root();
    return current;
}
}  // namespace

size_t EngineContext::NextKindNumber() {
    static std::atomic<size_t> next{0};
    return next++;
}

EngineContext& EngineContext::Current() { return *Slot(); }
const std::shared_ptr<EngineContext>& EngineContext::CurrentShared() { return Slot(); }

std::shared_ptr<EngineContext> EngineContext::MakeCurrent(std::shared_ptr<EngineContext> context) {
    std::shared_ptr<EngineContext> previous = std::move(Slot());
    // The move above emptied the slot; falling back to the root for null keeps it filled, so
    // Current() can dereference it unchecked.
    Slot() = context ? std::move(context) : Root();
    return previous;
}

}  // namespace engine
