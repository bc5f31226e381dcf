// Room and size limits of the sprite frames, from the banks' layout and from every
// place that draws a frame (docs/sprites.md tells how each number follows).
#pragma once

#include <cstdint>

namespace assets::sprites {

// Banks.
inline constexpr uint32_t kSmallBankBytes = 3722;
inline constexpr uint32_t kMediumBankBytes = 32002;
inline constexpr uint32_t kLargeBankBytes = 60002;

// Hero frames in the large bank: A at 0, B at 9300, C at 20600 up to the bank's end.
inline constexpr uint32_t kHeroFrameOffsets[3] = {0, 9300, 20600};
inline constexpr uint32_t kHeroFrameRooms[3] = {9300, 11300, kLargeBankBytes - 20600};

// The hero is drawn at (HeroX + 400, HeroY + 300). In the bakery x runs 250..485 and
// y 180..330 and the restored floor reaches x 559 and y 458; in the back room x runs
// 120..330 with the floor patch up to x 410 and the clip at y 347.
inline constexpr int kHeroMaxWidth = 559 - 485 + 1;   // 75
inline constexpr int kHeroMaxHeight = 458 - 330 + 1;  // 129
// Walking into the back room draws frame A facing left at x 215 down to 155, y 160,
// over a back patch that ends at x 277.
inline constexpr int kWalkLeftMaxWidth = 277 - 215 + 1;  // 63
// Walking into the bakery draws frame A facing right at y 160..180 (HeroY + 280) over a
// back patch that ends at y 300.
inline constexpr int kWalkRightMaxHeight = 300 - 180 + 1;  // 121
// The swung-out broom: facing right drawn at the sprite x while it is below 450 in the
// bakery (below 310 in the back room, whose floor ends at 410); facing left 50 pixels
// further left, at most at 435; facing down only while the sprite y is below 310.
inline constexpr int kSweepRightMaxWidth = 410 - 300 + 1;  // 111
inline constexpr int kSweepLeftMaxWidth = 559 - 435 + 1;   // 125
inline constexpr int kSweepDownMaxHeight = 458 - 300 + 1;  // 159
inline constexpr int kSweepLeftShift = 50;                 // the swung-out frame facing left
inline constexpr int kSweepFrontShift = 5;  // the first sweep frame facing down or up

// Cockroach sheet in the medium bank.
inline constexpr uint32_t kRoachWalkA = 0, kRoachStage4 = 2300, kRoachStage3 = 4600,
                          kRoachStage2 = 6900, kRoachStage1 = 9200, kRoachWalkB = 11500,
                          kDangler = 13800, kRotateScratch = 20000, kResizeScratch = 26000;
inline constexpr uint32_t kRoachFrameRoom = 2300;
inline constexpr uint32_t kDanglerRoom = kRotateScratch - kDangler;       // 6200
inline constexpr uint32_t kRotateRoom = kResizeScratch - kRotateScratch;  // 6000
// The squashed cockroach is scaled to at most 58 x 38, so its picture is about that.
inline constexpr int kRoachMaxWidth = 56, kRoachMaxHeight = 40;
// The dangler is drawn at x 300; the strip restored behind it is (300,0)-(360,230).
inline constexpr int kDanglerMaxWidth = 360 - 300 + 1;  // 61
inline constexpr int kDanglerThreadColumn = 321 - 300;  // the thread meets it here
// In the back room it hangs at y -40 for good: its rows from 40 on show at the top.
inline constexpr int kDanglerShownRows = 40;
// Where the cockroach pictures lie in the bakery: top-left x 250..500, y 250..370.
inline constexpr int kRoachLeft = 250, kRoachRight = 500, kRoachTop = 250, kRoachBottom = 370;

// Small bank: the roll (and the cake pictures) at 0, the cheese at 2600.
inline constexpr uint32_t kRollRoom = 2600, kCheeseOffset = 2600;
inline constexpr uint32_t kCheeseRoom = kSmallBankBytes - kCheeseOffset;  // 1122
// Roll icons at (5 + 24k, 5) in the strip (0,0)-(170,30).
inline constexpr int kRollMaxWidth = 24, kRollMaxHeight = 30 - 5 + 1;

// Intro pictures in the large bank.
inline constexpr uint32_t kIntroSecond = 5600;

}  // namespace assets::sprites
