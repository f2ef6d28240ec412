#pragma once
// The pictures of the main window's picture buttons, drawn by the program
// itself, on the green key colour (0, 255, 0) that the buttons leave out.

#include <QImage>

namespace ButtonPictures {

QImage Menuknop(int index);  // 38 x 38: new, open, save, print, about, stop
QImage Knop(int index);      // 38 x 38: the nine tools of the right-hand bar
QImage TekenKnop(int index); // 20 x 20: the ten drawing tools (1..10)
QImage GradientKnop();       // 60 x 18: a strip of gradient colours
QImage Ballon(int index);    // 56 x 34: the four text balloons of the balloon window

} // namespace ButtonPictures
