#pragma once
#include <QGuiApplication>
#include <QScreen>
#include <QString>

// The offscreen screens of the ratio tests, side by side, each 800 x 600
// logical pixels like Qt's one offscreen screen: the window lays itself out
// the same on every one of them. Right of them a laptop's screen of 1366 x 768
// and one of 1280 x 1024, at ratio 1, for the dialogs that must fit them.
enum class TestScreen { Sharp, Plain, AlsoSharp, Fractional, Laptop, Sxga };  // ratios 2, 1, 2, 1.5, 1, 1

// Writes the offscreen platform's configuration of those screens.
bool WriteScreenConfiguration(const QString& path);

// The screen, found by its name.
QScreen* ScreenOf(TestScreen which);
