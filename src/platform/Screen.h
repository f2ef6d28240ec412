#pragma once
// The screen-wide mouse pointer and the screen's measures.

namespace Screen {

constexpr int vbDefault = 0;
constexpr int vbHourglass = 11;
constexpr int vbCustom = 99;

// One value for the whole screen, not a stack: 11 shows the hourglass,
// every other value the normal pointer.
void SetMousePointer(int value);
int MousePointer();

// Called before the application object is made: windows are laid out in
// device pixels, so one canvas pixel is one screen pixel also on a screen
// that the desktop scales.
void UseDevicePixels();

int TwipsPerPixelX(); // 15 on every screen: the program works in device pixels
int TwipsPerPixelY();
int WidthPixels();    // the primary screen's size in device pixels (0 without a screen)
int HeightPixels();

} // namespace Screen
