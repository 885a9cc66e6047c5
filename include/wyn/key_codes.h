// KX4-KEYS: the codes by which keys and events reach the program. A character is its own code.
#pragma once

#include <cstdint>

namespace wyn {

using KeyCode = int16_t;

namespace key {

// Also what a value-initialized KeyCode holds.
inline constexpr KeyCode none = 0;

// Control characters are the letter's ASCII code less 64: X is 88, so Ctrl+X is 24.
inline constexpr KeyCode ctrl_a = 1;
inline constexpr KeyCode ctrl_b = 2;
inline constexpr KeyCode ctrl_c = 3;
inline constexpr KeyCode ctrl_d = 4;
inline constexpr KeyCode ctrl_e = 5;
inline constexpr KeyCode ctrl_f = 6;
inline constexpr KeyCode ctrl_g = 7;
inline constexpr KeyCode backspace = 8;
inline constexpr KeyCode tab = 9;
inline constexpr KeyCode ctrl_j = 10;
inline constexpr KeyCode ctrl_k = 11;
inline constexpr KeyCode ctrl_l = 12;
inline constexpr KeyCode enter = 13;
inline constexpr KeyCode ctrl_n = 14;
inline constexpr KeyCode ctrl_o = 15;
inline constexpr KeyCode ctrl_p = 16;
inline constexpr KeyCode ctrl_q = 17;
inline constexpr KeyCode ctrl_r = 18;
inline constexpr KeyCode ctrl_s = 19;
inline constexpr KeyCode ctrl_t = 20;
inline constexpr KeyCode ctrl_u = 21;
inline constexpr KeyCode ctrl_v = 22;
inline constexpr KeyCode ctrl_w = 23;
inline constexpr KeyCode ctrl_x = 24;
inline constexpr KeyCode ctrl_y = 25;
inline constexpr KeyCode ctrl_z = 26;
// The same code as Ctrl+[, since 91 - 64 is 27.
inline constexpr KeyCode escape = 27;
inline constexpr KeyCode ctrl_backslash = 28;
inline constexpr KeyCode ctrl_bracket = 29;
// 31 is also `entry_full` further down, and 32 is both `spacebar` and `scroll_bar_changed`. The
// number alone does not tell them apart, and a switch cannot have both of a pair as cases.
inline constexpr KeyCode ctrl_minus = 31;
inline constexpr KeyCode spacebar = 32;

// 256 plus the scan code.
inline constexpr KeyCode backtab = 271;
// The Alt letters follow the rows of the keyboard, not the alphabet, and there are gaps between
// the rows. A letter's code therefore cannot be worked out from its place in the alphabet.
inline constexpr KeyCode alt_q = 272;
inline constexpr KeyCode alt_w = 273;
inline constexpr KeyCode alt_e = 274;
inline constexpr KeyCode alt_r = 275;
inline constexpr KeyCode alt_t = 276;
inline constexpr KeyCode alt_y = 277;
inline constexpr KeyCode alt_u = 278;
inline constexpr KeyCode alt_i = 279;
inline constexpr KeyCode alt_o = 280;
inline constexpr KeyCode alt_p = 281;
inline constexpr KeyCode alt_a = 286;
inline constexpr KeyCode alt_s = 287;
inline constexpr KeyCode alt_d = 288;
inline constexpr KeyCode alt_f = 289;
inline constexpr KeyCode alt_g = 290;
inline constexpr KeyCode alt_h = 291;
inline constexpr KeyCode alt_j = 292;
inline constexpr KeyCode alt_k = 293;
inline constexpr KeyCode alt_l = 294;
inline constexpr KeyCode alt_z = 300;
inline constexpr KeyCode alt_x = 301;
inline constexpr KeyCode alt_c = 302;
inline constexpr KeyCode alt_v = 303;
inline constexpr KeyCode alt_b = 304;
inline constexpr KeyCode alt_n = 305;
inline constexpr KeyCode alt_m = 306;
// For n from 1 to 10, Fn is 314 + n, with Shift 339 + n, with Ctrl 349 + n and with Alt 359 + n.
// F5 is thus 319, 344, 354 or 364.
inline constexpr KeyCode f1 = 315;
inline constexpr KeyCode f2 = 316;
inline constexpr KeyCode f3 = 317;
inline constexpr KeyCode f4 = 318;
inline constexpr KeyCode f5 = 319;
inline constexpr KeyCode f6 = 320;
inline constexpr KeyCode f7 = 321;
inline constexpr KeyCode f8 = 322;
inline constexpr KeyCode f9 = 323;
inline constexpr KeyCode f10 = 324;
// The navigation keys are not consecutive: 330, 332 and 334 have no constant here, so a range test
// from `home` to `del` also lets those codes through.
inline constexpr KeyCode home = 327;
inline constexpr KeyCode up = 328;
inline constexpr KeyCode pgup = 329;
inline constexpr KeyCode left = 331;
inline constexpr KeyCode right = 333;
inline constexpr KeyCode end = 335;
inline constexpr KeyCode down = 336;
inline constexpr KeyCode pgdn = 337;
inline constexpr KeyCode insert = 338;
// `delete` is a C++ keyword and cannot name a constant.
inline constexpr KeyCode del = 339;
inline constexpr KeyCode shift_f1 = 340;
inline constexpr KeyCode shift_f2 = 341;
inline constexpr KeyCode shift_f3 = 342;
inline constexpr KeyCode shift_f4 = 343;
inline constexpr KeyCode shift_f5 = 344;
inline constexpr KeyCode shift_f6 = 345;
inline constexpr KeyCode shift_f7 = 346;
inline constexpr KeyCode shift_f8 = 347;
inline constexpr KeyCode shift_f9 = 348;
inline constexpr KeyCode shift_f10 = 349;
inline constexpr KeyCode ctrl_f1 = 350;
inline constexpr KeyCode ctrl_f2 = 351;
inline constexpr KeyCode ctrl_f3 = 352;
inline constexpr KeyCode ctrl_f4 = 353;
inline constexpr KeyCode ctrl_f5 = 354;
inline constexpr KeyCode ctrl_f6 = 355;
inline constexpr KeyCode ctrl_f7 = 356;
inline constexpr KeyCode ctrl_f8 = 357;
inline constexpr KeyCode ctrl_f9 = 358;
inline constexpr KeyCode ctrl_f10 = 359;
inline constexpr KeyCode alt_f1 = 360;
inline constexpr KeyCode alt_f2 = 361;
inline constexpr KeyCode alt_f3 = 362;
inline constexpr KeyCode alt_f4 = 363;
inline constexpr KeyCode alt_f5 = 364;
inline constexpr KeyCode alt_f6 = 365;
inline constexpr KeyCode alt_f7 = 366;
inline constexpr KeyCode alt_f8 = 367;
inline constexpr KeyCode alt_f9 = 368;
inline constexpr KeyCode alt_f10 = 369;
inline constexpr KeyCode ctrl_prtsc = 370;
inline constexpr KeyCode ctrl_left = 371;
inline constexpr KeyCode ctrl_right = 372;
inline constexpr KeyCode ctrl_end = 373;
inline constexpr KeyCode ctrl_pgdn = 374;
inline constexpr KeyCode ctrl_home = 375;
// The digits run in keyboard order, with 0 behind 9: Alt+1 is 376, Alt+9 is 384 and Alt+0 is 385.
inline constexpr KeyCode alt_1 = 376;
inline constexpr KeyCode alt_2 = 377;
inline constexpr KeyCode alt_3 = 378;
inline constexpr KeyCode alt_4 = 379;
inline constexpr KeyCode alt_5 = 380;
inline constexpr KeyCode alt_6 = 381;
inline constexpr KeyCode alt_7 = 382;
inline constexpr KeyCode alt_8 = 383;
inline constexpr KeyCode alt_9 = 384;
inline constexpr KeyCode alt_0 = 385;
inline constexpr KeyCode alt_minus = 386;
inline constexpr KeyCode alt_equal = 387;
inline constexpr KeyCode ctrl_pgup = 388;
// F11 and F12 do not continue the F1 to F10 ranges. They have a block of their own, two codes for
// each modifier, so a test from `f1` to `f10` misses them.
inline constexpr KeyCode f11 = 389;
inline constexpr KeyCode f12 = 390;
inline constexpr KeyCode shift_f11 = 391;
inline constexpr KeyCode shift_f12 = 392;
inline constexpr KeyCode ctrl_f11 = 393;
inline constexpr KeyCode ctrl_f12 = 394;
inline constexpr KeyCode alt_f11 = 395;
inline constexpr KeyCode alt_f12 = 396;
inline constexpr KeyCode ctrl_up = 397;
inline constexpr KeyCode ctrl_down = 401;
inline constexpr KeyCode ctrl_insert = 402;
inline constexpr KeyCode ctrl_delete = 403;
inline constexpr KeyCode ctrl_tab = 404;

// Events.
inline constexpr KeyCode timeout = -1;
// Names such as `select`, `close` and `size` also exist in system or standard headers, so use them
// with the `key::` prefix.
inline constexpr KeyCode select = -2;
inline constexpr KeyCode switch_window = -3;
inline constexpr KeyCode ctrl_field = -4;
inline constexpr KeyCode close = -5;
inline constexpr KeyCode menu = -6;
inline constexpr KeyCode more = -7;
// The number skipped before this one is not free: -8, -17, -20 and -21 are in the last group
// below. Look there before giving a new event a number.
inline constexpr KeyCode size = -9;
inline constexpr KeyCode mouse = -10;
inline constexpr KeyCode click_right = -11;
inline constexpr KeyCode double_click = -12;
inline constexpr KeyCode double_right = -13;
inline constexpr KeyCode click_outside = -14;
inline constexpr KeyCode toolbar = -15;
inline constexpr KeyCode ocx = -16;
inline constexpr KeyCode scroll_click = -18;
inline constexpr KeyCode switch_denied = -19;
inline constexpr KeyCode sys_shutdown = -22;
inline constexpr KeyCode app_close = -23;
// -24 and -25 have no constant in this list.
inline constexpr KeyCode window_opened = -26;
inline constexpr KeyCode window_closed = -27;
inline constexpr KeyCode window_entered = -28;
inline constexpr KeyCode window_exited = -29;
inline constexpr KeyCode notify_icon = -30;
inline constexpr KeyCode enter_field = -31;
inline constexpr KeyCode split = -32;
inline constexpr KeyCode change_field = -33;
inline constexpr KeyCode mouse_move = -34;

// Codes that the copy file does not name.
inline constexpr KeyCode in_event_detail = -8; // the key itself comes with the event
inline constexpr KeyCode acts_as_end = -17;
inline constexpr KeyCode find_dialog = -20;
inline constexpr KeyCode editor_item_changed = -21;
// Unlike the other events these two are positive, so a test for a negative code does not find
// them.
inline constexpr KeyCode entry_full = 31;
inline constexpr KeyCode scroll_bar_changed = 32;

} // namespace key

} // namespace wyn
