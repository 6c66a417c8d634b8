#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/Names.h"
#include "game/player/Hero.h"

// How screens write numbers, times and names.

namespace Kivo {

namespace UITextHelper {

/// Plain below 10000, then in thousands ("12.3K") or millions ("1.23M"). Digits are cut, never rounded.
std::string ShortNumber(int num);
void SetShortNumberText(const Handle<GameObject>& text, int num);

/// The thousands of `num`, with decimals up to three digits in all, and then `unit`.
std::string NumberShortString(int num, std::string_view unit);

/// Seconds as "1:02:05".
std::string RemainTime(int64_t seconds);
void SetRemainTimeText(const Handle<GameObject>& text, int64_t remainTime);

/// The name that the player gave it, else the default one with its id.
std::string GetHeroName(const Infos::Hero& hero);

/// Writes one of the texts, at random; nothing when there are none.
void SetRandTips(const Handle<GameObject>& text, std::span<const int> tipsIDs);

}  // namespace UITextHelper

namespace UIFormatHelper {

using UITextHelper::NumberShortString;

void SetNumberText(Engine::Text& text, int num);

}  // namespace UIFormatHelper

namespace UIChickenTextHelper {

/// Attack, health, strength and stamina are amounts, and all others percentages. There is at most one decimal and no
/// leading zero: 0.5 is ".5", and 0 has no digits.
std::string FormatAttrValue(int id, float value);

}  // namespace UIChickenTextHelper
}  // namespace Kivo
