/*
 * Gathers the type registrations of the farm's home screen, its breeding panels, the tutorial and
 * the player's screens into one call. Each feature adds its own creators, systems and event
 * handlers to the shared list, so a further screen of this group needs its call here as well.
 */
#include "ui/home/Register.h"

#include "ui/home/UIGuidePage.h"
#include "ui/home/UIHome.h"
#include "ui/home/UIHomeGesture.h"
#include "ui/home/breeding/FullMatchPanel.h"
#include "ui/home/breeding/HalfMatchPanel.h"
#include "ui/home/breeding/HatchPanel.h"
#include "ui/home/breeding/PairMatchPanel.h"
#include "ui/home/breeding/QuickIncubationPanel.h"
#include "ui/home/breeding/SpeechBubble.h"
#include "ui/home/player/UIEarnings.h"
#include "ui/home/player/UIGM.h"
#include "ui/home/player/UIPlayerUp.h"
#include "ui/home/player/UIPlayerUpSuc.h"
#include "ui/home/player/UISet.h"
#include "ui/home/player/UITask.h"

namespace Kivo {

void RegisterHomeScreens(TypeList& types) {
    // The speech bubble has no register function of its own, so its type goes into the list
    // directly.
    types.Add<SpeechBubble>();
    RegisterUIHome(types);
    RegisterUIHomeGesture(types);
    RegisterFullMatchPanel(types);
    RegisterHalfMatchPanel(types);
    RegisterPairMatchPanel(types);
    RegisterQuickIncubationPanel(types);
    RegisterHatchPanel(types);
    RegisterUIGuidePage(types);
    RegisterUIEarnings(types);
    RegisterUIGM(types);
    RegisterUIPlayerUp(types);
    RegisterUIPlayerUpSuc(types);
    RegisterUISet(types);
    RegisterUITask(types);
}

}  // namespace Kivo
