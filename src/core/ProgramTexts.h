// The program's own texts that no window's description holds: the buttons of a window's frame and
// of the task bar where the program draws them itself, the run's menu's name, and the sentence for
// a start with no screen to show on.
#pragma once

#include <string_view>

namespace zur {

inline constexpr std::string_view MinimiseButtonText = "Minimalizovat";
inline constexpr std::string_view CloseButtonText = "Zavřít";
// A minimised window's entry in the task bar; the window's caption follows.
inline constexpr std::string_view RestoreWindowText = "Obnovit okno ";
inline constexpr std::string_view RunMenuName = "Průběh řešení";
inline constexpr std::string_view NoDisplayText =
    "ZUR Morvalo nelze spustit: není k dispozici obrazovka, na které by mohl ukázat svá okna.";

}  // namespace zur
