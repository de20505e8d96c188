#pragma once
// How the main window looks as its form description gives it: 700 x 600, "MS Sans Serif" bold
// 11 pixels, the button face colour, and a client area inside a 3-pixel border.
class QMainWindow;
class QVBoxLayout;

// Returns the client area's layout, which the window view fills.
QVBoxLayout& DressMainWindow(QMainWindow& window);
