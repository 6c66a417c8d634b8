/*
 * Keeps a scrolled row of cards resting on whole pages. OnScroll starts a clock when the row
 * leaves its resting place; Update runs it and calls Snap once the time is up and no drag goes on.
 * Snap picks the page from the distance moved and glides there. A change of page goes through
 * SetPage, which also sets the resting x and the dots, so SetPageCount makes the dots first.
 */
#include "ui/chicken/info/PageRow.h"

#include "engine/core/Time.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "view/cells/UIAttrsHelper.h"

namespace Kivo {
namespace {

constexpr float kSecondsBeforeSnap = 0.3f;
constexpr float kGlideSeconds = 0.5f;

float WidthOf(const Engine::ScrollRect& scroll) {
    return scroll.Owner().GetComponent<Engine::RectTransform>()->Size().x;
}

}  // namespace

PageRow::PageRow(Handle<Engine::ScrollRect> scroll, Handle<GameObject> chooseIndex, Handle<GameObject> chooseItem)
    : scroll_(std::move(scroll)), chooseIndex_(std::move(chooseIndex)), chooseItem_(std::move(chooseItem)) {}

void PageRow::SetPageCount(int count) {
    pageCount_ = count;
    for (int i = 0; i < count; ++i) {
        UIAttrsHelper::GetItemGo(chooseIndex_, chooseItem_, i);
    }
    UIAttrsHelper::HideFrom(*chooseIndex_, count);
    SetPage(1);
}

void PageRow::JumpToPage(int page) {
    // A glide left running would write its own position over this jump.
    StopGliding();
    SetPage(page);
    scroll_->content->SetAnchoredPosition({lastPos_, 0});
}

void PageRow::OnScroll() {
    const bool gliding = glide_ && glide_->IsActive();
    // The glide moves the row too, and must not start the clock for another snap.
    if (!gliding && !lastTime_ && scroll_->content->AnchoredPosition().x != lastPos_) {
        lastTime_ = 0;
    }
}

void PageRow::Update() {
    if (scroll_->IsDragging() && glide_) {
        glide_->Kill();
    }
    if (!lastTime_) {
        return;
    }
    *lastTime_ += Engine::Time::DeltaTime();
    if (*lastTime_ >= kSecondsBeforeSnap && !scroll_->IsDragging()) {
        Snap();
    }
}

float PageRow::Step() const {
    return WidthOf(*scroll_) + scroll_->content->Owner().GetComponent<Engine::HorizontalLayout>()->spacing;
}

void PageRow::SetPage(int page) {
    // With no pages the upper bound is still 1, since std::clamp needs a low bound that is not
    // above the high one.
    curPage_ = std::clamp(page, 1, std::max(pageCount_, 1));
    lastPos_ = -Step() * static_cast<float>(curPage_ - 1);
    for (int i = 0; i < pageCount_; ++i) {
        chooseIndex_->Child(i)->GetComponent<Engine::Toggle>()->SetOn(i + 1 == curPage_);
    }
}

/// A quarter of a card turns the page, and each further card beyond the first half turns another.
void PageRow::Snap() {
    StopGliding();
    const Vec2 from = scroll_->content->AnchoredPosition();
    const float halfCard = WidthOf(*scroll_) / 2;
    const float swiped = lastPos_ - from.x;
    if (std::abs(swiped) > halfCard / 2) {
        // With cards 400 wide and 20 apart, a swipe of 150 passes the 100 needed, and (150 - 200)
        // / 420 truncates to 0, which gives 1 page; a swipe of 700 gives 1 + 1 = 2.
        const int pages = static_cast<int>((std::abs(swiped) - halfCard) / Step()) + 1;
        SetPage(curPage_ + (swiped > 0 ? pages : -pages));
    }

    Engine::RectTransform& row = *scroll_->content;
    glide_ = Engine::Tweens::Point(row, from, {lastPos_, from.y}, kGlideSeconds,
                                   [&row](Vec2 position) { row.SetAnchoredPosition(position); });
    glide_->SetEase(Engine::Ease::OutQuint);
}

void PageRow::StopGliding() {
    if (glide_) {
        glide_->Kill();
    }
    scroll_->StopMovement();
    lastTime_.reset();
}

}  // namespace Kivo
