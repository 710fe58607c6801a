#pragma once
// The arm-wrestling duel's numbers and the arithmetic behind them.
//
// Let d be the net lead: first-player pushes minus opponent pushes, and rs the turn of one push.
// Both arms start at the same angle z0, so armFP stands at z0 + d·rs and armSP at z0 − d·rs. A side
// wins when its arm lands strictly inside (10°, 11°) after its own push.
//
// Every character must be winnable both ways. Characters 10 and 11 add k = index / 10 = 1 to rs
// and take 1 off botPower, so rs is 0.5 for 0–9 and 1.5 for 10–11. Starting both arms exactly 60°
// short of 10.25 makes the winning leads whole for either speed:
//   first player: d = 60 / 0.5 = +120 (characters 0–9), 60 / 1.5 = +40 (10–11)
//   opponent:     d = −120, −40
// The winning push lands on 10.25 and the pushes beside it on 9.75 and 10.75 (rs 0.5) or 8.75 and
// 11.75 (rs 1.5): every landing is at least a quarter degree away from an edge of the window, so
// the float drift of the angle's Euler round trip (ten-thousandths of a degree) decides nothing. (A
// window centre of 10.5 would put the slow turn's neighbours on 10.0 and 11.0, the very edges.)
//
// The bot pushes every botPower seconds: 1 / 1.35 = 0.74 pushes a second for 0–9 and
// 1 / 0.35 = 2.86 for 10–11 (botPower must exceed 1 to stay above 0 after the lowering). A player
// tapping r times a second leads by (r − bot rate) a second:
//   characters 0–9:   5 taps/s: 120 / 4.26 = 28 s    8 taps/s: 120 / 7.26 = 17 s    7 taps/s: 19 s
//   characters 10–11: 5 taps/s:  40 / 2.14 = 19 s    8 taps/s:  40 / 5.14 =  8 s
//   2 taps/s loses to 10–11 in 40 / 0.86 = 47 s, but beats 0–9 in 120 / 1.26 = 95 s: a bot
//   slower than one push a second is what botPower > 1 forces.
// Two players: rs 0.5 (1.5 when the first player picked 10 or 11); the one tapping 5 a second
// faster than the other wins in 24 s (8 s).
namespace arm_wrestling_tuning {

inline constexpr float rotationSpeed = 0.5f;            // degrees per push, before the per-character raise
inline constexpr float botPower = 1.35f;                // seconds between bot pushes, before the lowering
inline constexpr float armStartAngle = 10.25f - 60.0f;  // z0 = −49.75° (reads back as 310.25°)

// The countdown's pictures come at 3, 2, 1 and 0 ("GO!"); the round begins below −0.9. Starting
// at 3 shows "3" in the very first frame, with its tick: 3.9 s from opening to the first push.
inline constexpr float countdownStart = 3.0f;

}  // namespace arm_wrestling_tuning
