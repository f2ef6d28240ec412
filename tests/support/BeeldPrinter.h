#pragma once
// Pictures in failed assertions: what a reader needs to see of two pictures
// that should have been equal (their sizes, their forms, the first pixel
// where they differ), in place of the bytes of the QImage object that
// GoogleTest would print of a type it does not know.

#include <QImage>

#include <ostream>
#include <string>

// One picture: its size and form, and its first pixel.
void PrintTo(const QImage &beeld, std::ostream *os);

// A picture set against the one it was compared with (GoogleTest's equality
// assertions find this by the argument's type when they word their failure):
// as PrintTo, and where the two first differ, with this picture's value there.
std::string FormatForComparisonFailureMessage(const QImage &beeld, const QImage &ander);
