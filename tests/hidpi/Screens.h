#pragma once
#include <QGuiApplication>
#include <QScreen>
#include <QString>

// The offscreen screens of the ratio tests, side by side, each 800 x 600
// logical pixels like Qt's one offscreen screen: the window lays itself out
// the same on every one of them.
enum class TestScreen { Sharp, Plain, AlsoSharp, Fractional };  // ratios 2, 1, 2 and 1.5

// Writes the offscreen platform's configuration of those screens.
bool WriteScreenConfiguration(const QString& path);

// The screen, found by its name.
QScreen* ScreenOf(TestScreen which);
