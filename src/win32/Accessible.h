// The name by which assistive technology announces a control that no label on screen names.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

// From now on the control answers assistive technology with the system's own accessible object
// for it, its role, state and children included, but with this name. A screen reader otherwise
// names a control by the label that stands before it, and such a control has none.
void NameForAssistiveTechnology(HWND control, const std::wstring& name);

// The same for a picture that the program draws: assistive technology hears of it as a graphic of
// that name, told in the words that describe gives whenever it asks for them.
void NamePictureForAssistiveTechnology(HWND control, const std::wstring& name, std::function<std::wstring()> describe);
