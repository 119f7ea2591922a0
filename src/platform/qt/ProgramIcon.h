#pragma once
#include <QIcon>
#include <QImage>
#include <QPixmap>

// The program icon, drawn in code: a small ladder circuit in white lines on a
// blue ground, a green series element on the upper rail, a capacitor between
// the rails, and the red letters "Z" and "C". The drawing is laid out on a
// 64 x 64 grid and scaled to the size asked for.

// The icon as an image of size x size pixels (no display needed).
QImage ProgramIconImage(int size);

// The icon as a pixmap, e.g. 64 x 64 for the About box.
QPixmap ProgramIconPixmap(int size);

// The window icon: the 32 x 32 picture, with the other common sizes beside it.
QIcon ProgramIcon();
