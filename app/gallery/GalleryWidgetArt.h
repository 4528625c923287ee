// Pictures for the gallery's label and widget pages, drawn in memory: buttons in three
// states, a stretchable panel, radio-button circles, spinner frames and clock digits.
#pragma once

#include <string>

class GalleryWidgetArt {
  public:
    // Loads the atlas "gallery/widgets.plist" (frames gw_button.png, gw_button_down.png,
    // gw_button_off.png, gw_panel.png, gw_radio_bg.png, gw_radio_on.png, gw_spin_0.png to
    // gw_spin_7.png); does nothing when it is loaded already.
    static bool load();
    // The clock digits image: the game's own "nums/green_time_num.png" when the cooked
    // resources are there, else a stand-in of eleven cells "0"-"9" and ":" drawn with the
    // system font. Empty when neither can be had.
    static std::string clockDigits();
};
