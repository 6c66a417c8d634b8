#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/Names.h"

namespace Kivo {

/// A row of cards, each as wide as its scroll view, that comes to rest on one of them; a line of dots shows which.
/// Pages count from 1. The row has no padding at its left.
class PageRow {
public:
    PageRow() = default;
    /// `chooseIndex` gets a copy of the toggle `chooseItem` for each page.
    PageRow(Handle<Engine::ScrollRect> scroll, Handle<GameObject> chooseIndex, Handle<GameObject> chooseItem);

    /// The first page becomes the current one.
    void SetPageCount(int count);
    void JumpToPage(int page);

    /// Call these whenever the row has moved, and every frame.
    void OnScroll();
    void Update();

private:
    float Step() const;
    void SetPage(int page);
    void Snap();
    void StopGliding();

    Handle<Engine::ScrollRect> scroll_;
    Handle<GameObject> chooseIndex_;
    Handle<GameObject> chooseItem_;
    int pageCount_ = 0;
    int curPage_ = 1;
    float lastPos_ = 0;              ///< The row's x when it rests on the current page.
    std::optional<float> lastTime_;  ///< Seconds since the player moved the row off that place.
    Ref<Engine::Tween> glide_;
};

}  // namespace Kivo
