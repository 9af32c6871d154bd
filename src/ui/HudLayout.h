#pragma once
// Where the HUD's rows stand at an interface scale. The HUD is built for 100 %; at another scale
// each row is laid out again from its edge of the screen: the top cards and the earnings row from
// the top, the bottom bar and the ground row above it from the bottom, and the board gets the band
// between them (the camera may go as far below the first storey as the bottom rows rose, so every
// cell can still be scrolled clear of the HUD). Parts built elsewhere join a row with `PlaceOnHud`.
#include "platform/Engine.h"
#include "platform/Render.h"

namespace ui {

struct HudRows {
    float scale = 1;
    float topCardsY = 0, topCardsHeight = 0;  // centre and height of the level and money cards
    float earningsY = 0, earningsHeight = 0;  // the earnings row under them
    float bandTop = 0, bandBottom = 0;        // the board's band
    float barY = 0, barHeight = 0, barTop = 0;
    int barLines = 1;  // the bottom bar's buttons take two lines above 100 %
    float groundY = 0;
    float groundScale = 1;  // the ground row spans the width at 100 %: it does not grow past it
};
HudRows RowsAt(float scale);

// The rows a part of the HUD belongs to. Its position is kept from 100 % relative to its row:
// `Top` the level and money cards' centre line, `Earnings` the earnings row's, `Ground` the
// ground row's, `OverBoard` the band's bottom edge (messages over the ground of the first storey),
// `OverBar` the bottom bar's top edge (the stand's drawer).
enum class HudRow { Top, Earnings, Ground, OverBoard, OverBar };
// Where a part leans when it grows: towards the screen's left or right edge, or about its centre.
enum class HudSide { Centre, Left, Right };

// Scales `o` (a node under the canvas, placed for 100 %) with its row, now and whenever the
// interface scale changes. A part about the centre grows only as far as it fits the width; the
// ground row's parts share one scale. `cover`, a picture of a banner laid over the row, keeps the
// row's height (and 4 more) when the row grows taller than the banner.
void PlaceOnHud(GameObject* o, HudRow row, HudSide side = HudSide::Centre, Image* cover = nullptr);

// How far below its range the camera may go (canvas pixels) because the HUD's bottom rows rose:
// the first storey can still be brought above them. (The top rows come down less than the roof's
// margin over the top storey at the camera's highest: nothing is needed there.)
float ViewSlackBelow(float scale);

// Lays the HUD's own parts (the cards, the earnings row, the bottom bar) out again whenever the
// interface scale changes, and at the start.
void FollowInterfaceScale(GameObject* hud);

}  // namespace ui
