#pragma once
// How the desktop knows the game: the name of its desktop entry (which Wayland and the task bar match
// windows by) and its application icon, the frog on a lily pad, on every window.
#include <QGuiApplication>

// The desktop entry's file name without ".desktop"; also the icon's name in the hicolor theme.
inline constexpr const char* kDesktopFileName = "example.vumli.Vumli3D";

// The icon at every size the program carries (from the compiled-in resources).
QIcon AppIcon();

void SetDesktopIdentity(QGuiApplication& application);
