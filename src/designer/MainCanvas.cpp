// The canvas: drawing tools, rubber band, floating object and paste modes.
#include "Main.h"

#include "platform/PictureBox.h"

void Main::KoppelCanvas() {}

void Main::TekenKnop_Click(int) {}
void Main::TekenKnop_MouseIn(int) {}
void Main::TekenKnop_MouseOut(int) {}
void Main::HScroll4_Change(int) {}
void Main::Pic_MouseDown(int, int, double, double) {}
void Main::Pic_MouseMove(int, int, double, double) {}
void Main::Pic_MouseUp(int, int, double, double) {}
void Main::ClipPic_MouseDown(int, int, double, double) {}
void Main::ClipPic_MouseMove(int, int, double, double) {}
void Main::ClipPic_MouseUp(int, int, double, double) {}
void Main::Plak_Click(int) {}
void Main::ExportNaarClipPic(const QImage &, const QString &) {}
bool Main::ExportNaarClipPic(const Vb::Surface &, const Shape *, int, int, const QString &) { return false; }
