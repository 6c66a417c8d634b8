#pragma once

#include "engine/ui/controls/ScrollRect.h"

namespace Kivo {

/// On a list entry that handles drags itself: passes them on, so that the list still scrolls while it is enabled.
class DragScrollRect final : public Engine::Component, public Engine::DragHandler {
public:
    Engine::Handle<Engine::ScrollRect> DragScorll;

    void OnPossibleDrag(const Engine::PointerEvent& event) override { Pass(&DragHandler::OnPossibleDrag, event); }
    void OnBeginDrag(const Engine::PointerEvent& event) override { Pass(&DragHandler::OnBeginDrag, event); }
    void OnDrag(const Engine::PointerEvent& event) override { Pass(&DragHandler::OnDrag, event); }
    void OnEndDrag(const Engine::PointerEvent& event) override { Pass(&DragHandler::OnEndDrag, event); }

    void Describe(Engine::Fields& fields) override { fields("DragScorll", DragScorll); }

private:
    void Pass(void (DragHandler::*handler)(const Engine::PointerEvent&), const Engine::PointerEvent& event) const {
        if (DragScorll && DragScorll->IsEnabled()) {
            (*DragScorll.*handler)(event);
        }
    }
};

}  // namespace Kivo
