#pragma once
// The screen-wide mouse pointer and the screen's measures.

#include <QPoint>

#include <optional>

namespace Screen {

constexpr int vbDefault = 0;
constexpr int vbHourglass = 11;
constexpr int vbCustom = 99;

// One value for the whole screen, not a stack: 11 shows the hourglass,
// every other value the normal pointer.
void SetMousePointer(int value);
// Read by the tests only: which pointer the windows asked for, also offscreen.
int MousePointer();

// Called before the application object is made: windows are laid out in
// device pixels, so one canvas pixel is one screen pixel also on a screen
// that the desktop scales.
void UseDevicePixels();

// Where the pointer is on the screen, in device pixels. Tests may stand in a
// pointer of their own (the empty value gives the real one back), so that
// what asks where the pointer is works alike on every window system.
QPoint CursorPos();
void SetTestCursor(std::optional<QPoint> pos);

int TwipsPerPixelX(); // 15 on every screen: the program works in device pixels
int WidthPixels();    // the primary screen's size in device pixels (0 without a screen)
int HeightPixels();

} // namespace Screen
