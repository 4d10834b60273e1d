// The desktop hints that Qt sets no API for, on X11; elsewhere they do nothing.
#pragma once

class QString;
class QWidget;

// WM_CLASS: the window's instance and class name, by which a desktop groups windows as one program.
void SetWindowClass(QWidget* window, const QString& name);

// Asks the desktop to give the window no task-bar entry of its own; the window manager drops the
// request whenever the window is hidden, so it is made again each time the window is shown.
void SkipTaskbar(QWidget* window);
